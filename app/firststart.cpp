#include "app/firststart.h"

#include "platform/filesystem.h"
#include "platform/nofollow.h"
#include "platform/profilefile.h"
#include "settings/keys.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Larger than any settings file, picture or order file the program is given.
constexpr qint64 kLargest = qint64(256) << 20;

const QString kSettings = qs(ini::kFileName);
const QString kPictures = QStringLiteral("imagens");
const QStringList kLogos = {QStringLiteral("mervalk.jpg"), QStringLiteral("orvenna.jpg")};

QByteArray native(const QString& path) { return FileSystem::encodeName(path); }

// Makes the folder and each one missing above it, private as the desktop's rules ask.
int makePrivate(const QString& folder)
{
    const QString parent = QFileInfo(folder).path();
    struct stat st {};
    if (parent != folder && ::stat(native(parent).constData(), &st) != 0) {
        if (errno != ENOENT)
            return errno;
        if (const int e = makePrivate(parent))
            return e;
    }
    return ::mkdir(native(folder).constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// A new file of the operator's folder; nothing is there under its name, or it is not written.
int writeNew(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int e = FileSystem::writeAll(fd, bytes.constData(), bytes.size());
    if (::close(fd) != 0 && e == 0)
        e = errno;
    if (e != 0)
        ::unlink(native(path).constData());
    return e;
}

QString why(UnlinkedFolder::Kind kind, int error)
{
    switch (kind) {
    case UnlinkedFolder::Kind::Link:
        return QStringLiteral("é um atalho, que não é seguido");
    case UnlinkedFolder::Kind::Folder:
    case UnlinkedFolder::Kind::Other:
        return QStringLiteral("não é um arquivo comum");
    default:
        break;
    }
    return error == EFBIG ? QStringLiteral("é grande demais") : FileSystem::reasonOf(error);
}

class Layout {
public:
    explicit Layout(FirstStart& r) : r_(r) {}

    // Copies a plain file of from into the folder under its own name; true when it came.
    bool copy(const UnlinkedFolder& from, const QString& name, const QString& into, const QString& as = {})
    {
        int error = 0;
        const auto bytes = from.read(name, kLargest, &error);
        if (!bytes) {
            r_.skipped << FileSystem::join(from.path(), name) + QStringLiteral(": ") + why(from.kindOf(name), error);
            return false;
        }
        if (const int e = writeNew(FileSystem::join(into, as.isEmpty() ? name : as), *bytes)) {
            r_.skipped << FileSystem::join(from.path(), name) + QStringLiteral(": ") + FileSystem::reasonOf(e);
            return false;
        }
        return true;
    }

    // The pictures of from's folder of pictures, in any letter case, into the folder's own;
    // how many came.
    int pictures(const UnlinkedFolder& from, const QString& into)
    {
        const QString name = from.named(kPictures);
        if (name.isEmpty())
            return 0;
        const UnlinkedFolder pictures(from, name);
        if (!pictures.isOpen()) {
            r_.skipped << pictures.path() + QStringLiteral(": ") + why(from.kindOf(name), pictures.error());
            return 0;
        }
        const QString target = FileSystem::join(into, kPictures);
        int count = 0;
        for (const QString& picture : pictures.names()) {
            if (pictures.kindOf(picture) == UnlinkedFolder::Kind::Folder)
                continue;
            if (!QDir(target).exists() && makePrivate(target) != 0)
                return count;
            if (UnlinkedFolder(target).named(picture).isEmpty() && copy(pictures, picture, target))
                ++count;
        }
        return count;
    }

private:
    FirstStart& r_;
};

// The earlier shared folder whose settings are taken: the first that holds a settings file.
const QString* earlierWithSettings(const QStringList& earlier)
{
    for (const QString& folder : earlier) {
        const UnlinkedFolder f(folder);
        if (f.isOpen() && !f.named(kSettings).isEmpty())
            return &folder;
    }
    return nullptr;
}

bool sameFolder(const QString& a, const QString& b)
{
    struct stat x {}, y {};
    return ::stat(native(a).constData(), &x) == 0 && ::stat(native(b).constData(), &y) == 0 && S_ISDIR(x.st_mode) &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// The orders folder ("Path") as the program reads it in the new folder: when it names an earlier
// shared folder in whatever spelling the program takes for it (letter case, blanks, quotes,
// separators, links), or is empty, it becomes the operator's folder. Whether the orders were read
// in the earlier folder that gave the settings: named there, or not named at all, which meant
// the program folder there.
bool pointOrdersHere(FirstStart& r, const QStringList& earlier, bool settingsFromEarlier)
{
    const FileSystem files(r.folder);
    const ProfileFile profile(files);
    const QString settings = settingsPath(files);
    if (!files.fileExists(settings))
        return false;
    const QString path = le_ini(profile, settings, qs(ini::kImpressora), qs(ini::kPath), QString());
    const QString real = files.resolve(path);
    const bool empty = path.trimmed().isEmpty();
    bool named = false;
    for (const QString& folder : earlier)
        named = named || (!empty && sameFolder(real, folder));
    if (!empty && !named)
        return false;
    const WriteResult written = profile.write(settings, qs(ini::kImpressora), qs(ini::kPath), r.folder);
    if (!named)
        return settingsFromEarlier;
    if (written)
        r.ordersWere = path;
    else
        r.ordersKept = path + QStringLiteral(" (") + written.reason + u')';
    return !r.from.isEmpty() && sameFolder(real, r.from);
}

bool isOrderFile(const QString& name) { return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive); }

// What the delivered folder has that the new one lacks in any letter case, folders and all.
void copyMissing(Layout& layout, const UnlinkedFolder& from, const QString& into)
{
    const UnlinkedFolder there(into);
    for (const QString& name : from.names()) {
        if (from.kindOf(name) == UnlinkedFolder::Kind::Folder) {
            const QString held = there.named(name);
            const QString target = FileSystem::join(into, held.isEmpty() ? name : held);
            if (held.isEmpty() && makePrivate(target) != 0)
                continue;
            copyMissing(layout, UnlinkedFolder(from, name), target);
        } else if (there.named(name).isEmpty()) {
            layout.copy(from, name, into);
        }
    }
}

}  // namespace

FirstStart layOutFirstStart(const ProgramPlaces& places)
{
    FirstStart r;
    r.folder = places.folder;
    struct stat st {};
    if (::lstat(native(r.folder).constData(), &st) == 0)
        return r;
    if (const int e = makePrivate(r.folder)) {
        r.error = FileSystem::reasonOf(e);
        return r;
    }
    r.made = true;
    Layout layout(r);

    // From the earlier shared folder: settings and margins, logos, pictures.
    std::optional<UnlinkedFolder> earlier;
    bool settingsTaken = false;
    if (const QString* folder = earlierWithSettings(places.earlier)) {
        r.from = *folder;
        earlier.emplace(*folder);
        settingsTaken = layout.copy(*earlier, earlier->named(kSettings), r.folder, kSettings);
        if (settingsTaken)
            r.taken << kSettings + QStringLiteral(" (configurações e margens)");
        for (const QString& logo : kLogos) {
            const QString name = earlier->named(logo);
            if (!name.isEmpty() && layout.copy(*earlier, name, r.folder))
                r.taken << name;
        }
        if (const int n = layout.pictures(*earlier, r.folder))
            r.taken << QStringLiteral("%1 figura(s) de %2").arg(n).arg(kPictures);
    }
    // The workstation's defaults, root's: a settings file the earlier folder did not give.
    if (!places.defaults.isEmpty() && UnlinkedFolder(r.folder).named(kSettings).isEmpty()) {
        if (const auto bytes = FileSystem::readFile(places.defaults); bytes && writeNew(FileSystem::join(r.folder, kSettings), *bytes) == 0)
            r.defaults = places.defaults;
    }
    // The orders come along when the settings read them in the earlier folder.
    if (pointOrdersHere(r, places.earlier, settingsTaken) && earlier) {
        int orders = 0;
        for (const QString& name : earlier->names())
            if (isOrderFile(name) && earlier->kindOf(name) != UnlinkedFolder::Kind::Folder &&
                layout.copy(*earlier, name, r.folder))
                ++orders;
        if (orders > 0)
            r.taken << QStringLiteral("%1 arquivo(s) de pedido").arg(orders);
    }
    if (!places.templateFolder.isEmpty()) {
        const UnlinkedFolder delivered(places.templateFolder);
        if (delivered.isOpen()) {
            copyMissing(layout, delivered, r.folder);
            // A template that gave the settings named no orders folder either.
            pointOrdersHere(r, places.earlier, false);
        }
    }
    return r;
}

QString firstStartMessage(const FirstStart& s)
{
    if (!s.error.isEmpty())
        return QStringLiteral("A pasta %1 não pôde ser criada: %2.").arg(s.folder, s.error);
    if (!s.made)
        return {};
    QString text = QStringLiteral("Primeiro início deste usuário: seus arquivos ficam na pasta\n%1\n"
                                  "e os PDFs da impressora \"Arquivo PDF (pasta impressos)\" em\n%1/impressos")
                       .arg(s.folder);
    if (!s.taken.isEmpty())
        text += QStringLiteral("\n\nTrazido da pasta compartilhada %1: %2.").arg(s.from, s.taken.join(QStringLiteral(", ")));
    if (!s.defaults.isEmpty())
        text += QStringLiteral("\n\nConfigurações tomadas do padrão desta estação: %1.").arg(s.defaults);
    if (!s.ordersWere.isEmpty())
        text += QStringLiteral("\n\nA pasta dos pedidos (Path) era %1; agora é %2.").arg(s.ordersWere, s.folder);
    if (!s.ordersKept.isEmpty())
        text += QStringLiteral("\n\nA pasta dos pedidos (Path) continua %1: não pôde ser reescrita.").arg(s.ordersKept);
    if (!s.skipped.isEmpty())
        text += QStringLiteral("\n\nNão trazido:\n") + s.skipped.join(u'\n');
    return text;
}
