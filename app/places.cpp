/*
 * Works out the program folder, the QR generator's path and the layout sources from the command
 * line and the environment. It also checks whether the operator's own folder may be used.
 * programPlaces calls operatorFolder for "--pasta-pessoal", and main then passes a folder marked
 * own to refusalOfOwnFolder before anything is made or read there.
 */
#include "app/places.h"

#include "platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString absolute(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

}  // namespace

QString operatorFolder(const QProcessEnvironment& environment)
{
    QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // XDG_DATA_HOME counts only when it is absolute, and so does HOME after it. With both unset or
    // relative and no home in the user database, the result is "/" + "/.local/share/etiquetas",
    // which cleanPath makes "/.local/share/etiquetas".
    if (!data.startsWith(u'/')) {
        QString home = environment.value(QStringLiteral("HOME"));
        if (!home.startsWith(u'/')) {
            // A relative one would be taken from whatever folder the program was started in.
            const passwd* user = ::getpwuid(::getuid());
            home = user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
            if (!home.startsWith(u'/'))
                home = QDir::rootPath();
        }
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/etiquetas"));
}

ProgramPlaces programPlaces(const QStringList& arguments, const QString& executableFolder,
                            const QProcessEnvironment& environment)
{
    ProgramPlaces places;
    QString named;
    // The loop starts at 1 to skip the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--pasta-pessoal")) {
            named = operatorFolder(environment);
            places.own = true;
            continue;
        }
        // "--option value" or "--option=value"
        const auto value = [&](const char* option) -> std::optional<QString> {
            const QString o = QLatin1String(option);
            if (a == o && i + 1 < arguments.size())
                return arguments[++i];
            if (a.startsWith(o + u'='))
                return a.mid(o.size() + 1);
            return std::nullopt;
        };
        if (const auto v = value("--pasta")) {
            named = *v;
            places.own = false;
        }
        else if (const auto v = value("--modelo"))
            places.templateFolder = v->isEmpty() ? QString() : absolute(*v);
        else if (const auto v = value("--padroes"))
            places.defaults = v->isEmpty() ? QString() : absolute(*v);
        else if (const auto v = value("--anterior"); v && !v->isEmpty())
            places.earlier << absolute(*v);
    }
    const QString executable = absolute(executableFolder);
    places.folder = named.isEmpty() ? executable : absolute(named);
    const QString jar = QStringLiteral("qrlumo.jar");
    // The bare jar name works only when the program runs in the executable's folder; otherwise the
    // full path is given. For an executable in /opt/e/bin with "--pasta /srv/x", this gives
    // /opt/e/bin/qrlumo.jar.
    places.qrGenerator = places.folder == executable ? jar : executable + u'/' + jar;
    return places;
}

QString refusalOfOwnFolder(const QString& folder)
{
    // A folder not there yet is made in the nearest folder that is.
    QString there = folder;
    struct stat st;
    // Climbs one folder at a time until lstat finds an entry, stopping at "/". For /a/b/c where
    // only /a exists, the checks run on /a.
    while (there.size() > 1 && ::lstat(FileSystem::encodeName(there).constData(), &st) != 0)
        there = FileSystem::folderOf(there);
    std::optional<trust::Doubt> doubt = trust::foreignLink(there);
    if (!doubt)
        doubt = trust::doubtForRoot(there);
    // A doubt of kind Missing gives no refusal.
    if (!doubt || doubt->why == trust::Doubt::Why::Missing)
        return {};
    return QStringLiteral("O programa não usa a pasta %1, que seria a sua: %2. Quem pode alterá-la mudaria as suas "
                          "configurações e impressões.\nAbra o programa com XDG_DATA_HOME e HOME indicando pastas "
                          "só suas, ou com --pasta <pasta> numa pasta só sua, ou peça ao administrador que "
                          "devolva a pasta a você.")
        .arg(QDir::toNativeSeparators(folder), doubt->text());
}
