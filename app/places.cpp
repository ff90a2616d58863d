#include "app/places.h"

#include <QDir>
#include <optional>

namespace {

QString absolute(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

}  // namespace

QString operatorFolder(const QProcessEnvironment& environment)
{
    QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (!data.startsWith(u'/')) {
        QString home = environment.value(QStringLiteral("HOME"));
        if (!home.startsWith(u'/'))
            home = QDir::homePath();
        data = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(data + QStringLiteral("/etiquetas"));
}

ProgramPlaces programPlaces(const QStringList& arguments, const QString& executableFolder,
                            const QProcessEnvironment& environment)
{
    ProgramPlaces places;
    QString named;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--pasta-pessoal")) {
            named = operatorFolder(environment);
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
        if (const auto v = value("--pasta"))
            named = *v;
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
    places.qrGenerator = places.folder == executable ? jar : executable + u'/' + jar;
    return places;
}
