#include "app/firststart.h"

#include "platform/filesystem.h"
#include "platform/profilefile.h"
#include "platform/trust.h"
#include "settings/keys.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using trust::UnlinkedFolder;

namespace {

// The delivered program folder is root's; its bound only keeps a broken one from filling a home.
constexpr qint64 kLargestDelivered = qint64(64) << 20;
// Lines of what was not taken that the window shows; the record file holds them all.
constexpr int kShownInWindow = 10;

const QString kSettings = qs(ini::kFileName);
const QString kPictures = QStringLiteral("imagens");
const QString kRecord = QStringLiteral("primeiro-inicio.log");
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

// A new file of the folder being laid out; nothing is there under its name, or it is not written.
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

// Empties a folder of a start that was killed, without following any link in it.
void emptyFolder(int dir)
{
    const int copy = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!entries) {
        if (copy >= 0)
            ::close(copy);
        return;
    }
    while (const dirent* e = ::readdir(entries)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        struct stat st {};
        if (::fstatat(dir, n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            const int sub = ::openat(dir, n, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                emptyFolder(sub);
                ::close(sub);
            }
            ::unlinkat(dir, n, AT_REMOVEDIR);
        } else {
            ::unlinkat(dir, n, 0);
        }
    }
    ::closedir(entries);
}

bool sameFolder(const QString& a, const QString& b)
{
    struct stat x {}, y {};
    return ::stat(native(a).constData(), &x) == 0 && ::stat(native(b).constData(), &y) == 0 && S_ISDIR(x.st_mode) &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// Where a path lies in an earlier shared folder: that folder, and the path's part below it;
// compared as folders, not as text, so a path through a link or in other letters is seen.
struct Inside {
    QString earlier;
    QStringList below;
};
std::optional<Inside> earlierHolding(const QString& path, const QStringList& earlier)
{
    QStringList below;
    QString at = path;
    for (;;) {
        for (const QString& folder : earlier)
            if (sameFolder(at, folder))
                return Inside{folder, below};
        const QString up = FileSystem::folderOf(at);
        if (up.isEmpty() || up == at)
            return std::nullopt;
        below.prepend(QFileInfo(at).fileName());
        at = up;
    }
}

bool isOrderFile(const QString& name) { return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive); }

QString pathIn(const QString& settingsFile)
{
    const FileSystem files(FileSystem::folderOf(settingsFile));
    const ProfileFile profile(files);
    return le_ini(profile, settingsFile, qs(ini::kImpressora), qs(ini::kPath), QString());
}

class Layout {
public:
    Layout(FirstStart& r, QString work, const FirstStartOptions& options)
        : r_(r), work_(std::move(work)), options_(options), bounds_(options.bounds)
    {
    }

    const QString& work() const { return work_; }
    void step()
    {
        if (options_.afterStep)
            options_.afterStep(++steps_done_);
    }
    void skip(const QString& path, const QString& why) { r_.skipped << path + QStringLiteral(": ") + why; }
    // A file that came, by its name in the earlier folder; inShort, when given, stands for it and
    // its kind in a window with no room for every name.
    void took(const QString& name, const QString& inShort = {})
    {
        r_.taken << name;
        if (!inShort.isNull())
            r_.takenInShort << inShort;
    }

    int makeFolder(const QString& folder)
    {
        const int e = ::mkdir(native(folder).constData(), 0700) == 0 ? 0 : errno;
        if (e == 0)
            step();
        return e == EEXIST ? 0 : e;
    }

    // Writes bytes as a new file of the folder being laid out; false, and named, when not.
    bool put(const QString& shownAs, const QString& into, const QString& as, const QByteArray& bytes)
    {
        if (const int e = writeNew(FileSystem::join(into, as), bytes)) {
            skip(shownAs, FileSystem::reasonOf(e));
            return false;
        }
        step();
        return true;
    }

    // Copies a plain file of from, of at most limit bytes, into a folder of the one being laid
    // out; true when it came.
    bool copy(const UnlinkedFolder& from, const QString& name, const QString& into, qint64 limit, const QString& as = {},
              qint64* size = nullptr)
    {
        int error = 0;
        qint64 bytesThere = 0;
        const auto bytes = from.read(name, limit, &error, &bytesThere);
        if (size)
            *size = bytesThere;
        if (!bytes) {
            skip(FileSystem::join(from.path(), name), from.whyNot(name, error, bytesThere, limit));
            return false;
        }
        return put(FileSystem::join(from.path(), name), into, as.isEmpty() ? name : as, *bytes);
    }

    // The pictures lying in from's folder of pictures, in any letter case, into the new folder's
    // own, bounded in number, each and all together; each named as it came, and how many came.
    int pictures(const UnlinkedFolder& from)
    {
        const QString name = from.named(kPictures);
        if (name.isEmpty())
            return 0;
        const UnlinkedFolder pictures(from, name);
        if (!pictures.isOpen()) {
            skip(pictures.path(), from.whyNot(name, pictures.error(), 0, 0));
            return 0;
        }
        const QString target = FileSystem::join(work_, kPictures);
        int count = 0;
        qint64 total = 0;
        for (const QString& picture : pictures.names()) {
            const QString shown = FileSystem::join(pictures.path(), picture);
            if (pictures.kindOf(picture) == UnlinkedFolder::Kind::Folder) {
                skip(shown, QStringLiteral("é uma pasta: o programa lê só as figuras soltas em %1").arg(name));
                continue;
            }
            if (count == bounds_.mostPictures) {
                skip(shown, QStringLiteral("já vieram %1 figuras, o máximo que o primeiro início traz").arg(bounds_.mostPictures));
                continue;
            }
            if (const int e = makeFolder(target)) {
                skip(shown, FileSystem::reasonOf(e));
                continue;
            }
            if (!UnlinkedFolder(target).named(picture).isEmpty()) {
                skip(shown, QStringLiteral("outra grafia de uma figura já trazida"));
                continue;
            }
            const qint64 room = bounds_.allPictures - total;
            int error = 0;
            qint64 size = 0;
            const auto bytes = pictures.read(picture, std::min(bounds_.largestPicture, room), &error, &size);
            if (!bytes && error == EFBIG && size <= bounds_.largestPicture) {
                skip(shown, QStringLiteral("as figuras trazidas já somam %1, e o primeiro início traz até %2")
                                .arg(trust::sizeText(total), trust::sizeText(bounds_.allPictures)));
                continue;
            }
            if (!bytes) {
                skip(shown, pictures.whyNot(picture, error, size, bounds_.largestPicture));
                continue;
            }
            if (put(shown, target, picture, *bytes)) {
                took(name + u'/' + picture);
                ++count;
                total += bytes->size();
            }
        }
        return count;
    }

    // The order files lying in from, bounded in number and each; each named as it came (in, the
    // folder they lay in as the record names it), and how many came.
    int orders(const UnlinkedFolder& from, const QString& in)
    {
        int count = 0;
        for (const QString& name : from.names()) {
            if (!isOrderFile(name))
                continue;
            if (count == bounds_.mostOrders) {
                skip(FileSystem::join(from.path(), name),
                     QStringLiteral("já vieram %1 arquivos de pedido, o máximo que o primeiro início traz").arg(bounds_.mostOrders));
                continue;
            }
            if (copy(from, name, work_, bounds_.largestOrder)) {
                took(in.isEmpty() ? name : in + u'/' + name);
                ++count;
            }
        }
        return count;
    }

    // What the delivered folder has that the new one lacks in any letter case, folders and all.
    void missing(const UnlinkedFolder& from, const QString& into)
    {
        const UnlinkedFolder there(into);
        for (const QString& name : from.names()) {
            if (from.kindOf(name) == UnlinkedFolder::Kind::Folder) {
                const QString held = there.named(name);
                const QString target = FileSystem::join(into, held.isEmpty() ? name : held);
                if (held.isEmpty() && makeFolder(target) != 0)
                    continue;
                missing(UnlinkedFolder(from, name), target);
            } else if (there.named(name).isEmpty()) {
                copy(from, name, into, kLargestDelivered);
            }
        }
    }

private:
    FirstStart& r_;
    QString work_;
    const FirstStartOptions& options_;
    const FirstStartBounds& bounds_;
    int steps_done_ = 0;
};

// The earlier shared folder whose settings count: the first that holds a settings file.
std::optional<QString> earlierWithSettings(const QStringList& earlier)
{
    for (const QString& folder : earlier) {
        const UnlinkedFolder f(folder);
        if (f.isOpen() && !f.named(kSettings).isEmpty())
            return folder;
    }
    return std::nullopt;
}

// The orders folder of the settings laid out, read as the program reads it from base (the folder
// the settings were in), put right: the operator's own folder in place of an earlier shared
// folder or one in it, of another user's folder or one reached through another user's link, or
// of a folder the operator cannot open. A folder that does not exist stays, and is said.
void putOrdersRight(FirstStart& r, Layout& layout, const QString& settingsFile, const QString& base,
                    const QStringList& earlier)
{
    const QString path = pathIn(settingsFile);
    const bool empty = path.trimmed().isEmpty();
    const QString real = FileSystem(base).resolve(path);
    QString why;  // why it is replaced; empty to keep it
    bool replace = empty;
    // The operator's own folder, not there until the rename, is kept as it is.
    if (!empty && QDir::cleanPath(real) != QDir::cleanPath(r.folder)) {
        struct stat st {};
        QString there = real;  // the nearest folder that is there
        int error = 0;
        while (::stat(native(there).constData(), &st) != 0) {
            error = errno;
            const QString up = FileSystem::folderOf(there);
            if (error != ENOENT || up.isEmpty() || up == there)
                break;
            there = up;
        }
        if (const auto shared = earlierHolding(there, earlier)) {
            replace = true;
            if (!shared->below.isEmpty())
                why = QStringLiteral("fica na pasta compartilhada de antes");
        } else if (const auto link = trust::foreignLink(real)) {
            replace = true;
            why = link->text();
        } else if (error != 0 && error != ENOENT) {
            replace = true;
            why = QStringLiteral("não pode ser aberta: %1").arg(FileSystem::reasonOf(error));
        } else if (!trust::runnersOrRoots(st.st_uid)) {
            replace = true;
            why = QStringLiteral("%1 é do usuário %2").arg(there, trust::userName(st.st_uid));
        } else if (S_ISDIR(st.st_mode) && ::access(native(there).constData(), R_OK | X_OK) != 0) {
            replace = true;
            why = QStringLiteral("não pode ser aberta: %1").arg(FileSystem::reasonOf(errno));
        } else if (!sameFolder(there, real)) {
            r.ordersMissing = path;
        }
    }
    if (!replace)
        return;
    // Written in a folder of its own: a save locks its folder, and the folder being laid out is
    // locked by its start.
    const QString aside = FileSystem::join(layout.work(), QStringLiteral(".reescrita"));
    const QString moved = FileSystem::join(aside, kSettings);
    WriteResult written{settingsFile, {}};
    if (const int e = layout.makeFolder(aside); e != 0 || ::rename(native(settingsFile).constData(), native(moved).constData()) != 0) {
        written.reason = FileSystem::reasonOf(e != 0 ? e : errno);
    } else {
        const FileSystem files(aside);
        const ProfileFile profile(files);
        written = profile.write(moved, qs(ini::kImpressora), qs(ini::kPath), r.folder);
        if (::rename(native(moved).constData(), native(settingsFile).constData()) != 0 && written)
            written.reason = FileSystem::reasonOf(errno);
        ::rmdir(native(aside).constData());
    }
    if (!written) {
        r.ordersKept = (empty ? QStringLiteral("(vazia)") : path) + QStringLiteral(" (") + written.reason + u')';
        return;
    }
    layout.step();
    if (!empty) {
        r.ordersWere = path;
        r.ordersWhy = why;
    }
}

// What a first start made, took and left; past shown lines (none when negative) of what was
// taken or left, the window says how many and points to the record.
QString wholeMessage(const FirstStart& s, int shown)
{
    const bool all = shown < 0;
    QString text = QStringLiteral("Primeiro início deste usuário: seus arquivos ficam na pasta\n%1\n"
                                  "e os PDFs da impressora \"Arquivo PDF (pasta impressos)\" em\n%1/impressos")
                       .arg(s.folder);
    if (!s.defaults.isEmpty())
        text += QStringLiteral("\n\nConfigurações tomadas do padrão desta estação: %1.").arg(s.defaults);
    if (!s.taken.isEmpty()) {
        if (all || s.taken.size() <= shown || s.record.isEmpty())
            text += QStringLiteral("\n\nTrazido da pasta compartilhada %1:\n").arg(s.from) + s.taken.join(u'\n');
        else
            text += QStringLiteral("\n\nTrazido da pasta compartilhada %1, %2 arquivos: %3.\nA lista com o nome de cada um "
                                   "está em %4.")
                        .arg(s.from)
                        .arg(s.taken.size())
                        .arg(s.takenInShort.join(QStringLiteral(", ")), s.record);
    }
    if (!s.ordersWere.isEmpty())
        text += s.ordersWhy.isEmpty()
                    ? QStringLiteral("\n\nA pasta dos pedidos (Path) era %1; agora é %2.").arg(s.ordersWere, s.folder)
                    : QStringLiteral("\n\nA pasta dos pedidos (Path) era %1 (%2); agora é %3.").arg(s.ordersWere, s.ordersWhy, s.folder);
    if (!s.ordersKept.isEmpty())
        text += QStringLiteral("\n\nA pasta dos pedidos (Path) continua %1: não pôde ser reescrita.").arg(s.ordersKept);
    if (!s.ordersMissing.isEmpty())
        text += QStringLiteral("\n\nA pasta dos pedidos (Path) %1 não existe: enquanto não existir, os pedidos são lidos na "
                               "sua pasta.")
                    .arg(s.ordersMissing);
    if (!s.skipped.isEmpty()) {
        const bool cut = !all && s.skipped.size() > shown && !s.record.isEmpty();
        text += QStringLiteral("\n\nNão trazido:\n") + (cut ? s.skipped.mid(0, shown) : s.skipped).join(u'\n');
        if (cut)
            text += QStringLiteral("\ne mais %1; a lista inteira está em %2.").arg(s.skipped.size() - shown).arg(s.record);
    }
    return text;
}

}  // namespace

QByteArray shippedSettings()
{
    QFile f(QStringLiteral(":/shipped/Pendrova.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FirstStart layOutFirstStart(const ProgramPlaces& places, const FirstStartOptions& options)
{
    FirstStart r;
    r.folder = places.folder;
    struct stat st {};
    if (::lstat(native(r.folder).constData(), &st) == 0)
        return r;
    const QString parent = FileSystem::folderOf(r.folder);
    if (const int e = makePrivate(parent)) {
        r.error = FileSystem::reasonOf(e);
        return r;
    }
    // The folder is laid out beside its place, and renamed into place when whole. A start killed
    // half-way left its folder: the next one, holding the folder's lock, empties it and begins
    // again; a start that waited on another's lock finds the folder made.
    const QString work = FileSystem::join(parent, u'.' + QFileInfo(r.folder).fileName() + QStringLiteral(".primeiro-inicio"));
    if (::mkdir(native(work).constData(), 0700) != 0 && errno != EEXIST) {
        r.error = FileSystem::reasonOf(errno);
        return r;
    }
    const int lock = ::open(native(work).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        r.error = FileSystem::reasonOf(errno);
        if (lock >= 0)
            ::close(lock);
        return r;
    }
    // Waited for another start of the same folder: the folder it held may be the folder now.
    struct stat held {}, named {};
    if (::fstat(lock, &held) != 0 || ::lstat(native(work).constData(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
        ::close(lock);
        return r;
    }
    // Where others may make entries (a --pasta in /tmp), one of theirs under that name is no
    // place to lay anything out in.
    if (held.st_uid != ::geteuid()) {
        r.error = QStringLiteral("%1 é do usuário %2").arg(work, trust::userName(held.st_uid));
        ::close(lock);
        return r;
    }
    if (::lstat(native(r.folder).constData(), &st) == 0) {
        emptyFolder(lock);
        ::rmdir(native(work).constData());
        ::close(lock);
        return r;
    }
    emptyFolder(lock);
    ::fchmod(lock, 0700);
    Layout layout(r, work, options);
    const QString settingsFile = FileSystem::join(work, kSettings);

    // The workstation's settings, root's, bounded as any: set by the administrator when they are
    // not the package's own.
    std::optional<QByteArray> defaults;
    if (!places.defaults.isEmpty()) {
        int error = 0;
        qint64 size = 0;
        defaults = trust::readBounded(places.defaults, trust::kLargestSettings, &error, &size);
        if (!defaults && error != ENOENT)
            layout.skip(places.defaults, trust::whyNotRead(error, size, trust::kLargestSettings));
    }
    const bool administrators = defaults && *defaults != shippedSettings();

    // The earlier shared folder: its settings, and where its program read the orders.
    std::optional<UnlinkedFolder> earlier;
    std::optional<Inside> ordersFrom;
    bool settingsFromEarlier = false;
    if (const auto folder = earlierWithSettings(places.earlier)) {
        r.from = *folder;
        earlier.emplace(*folder);
        const QString name = earlier->named(kSettings);
        for (const QString& other : earlier->names())
            if (other != name && other.compare(kSettings, Qt::CaseInsensitive) == 0)
                layout.skip(FileSystem::join(*folder, other), QStringLiteral("outra grafia de %1, que o programa lia").arg(name));
        int error = 0;
        qint64 size = 0;
        const auto bytes = earlier->read(name, trust::kLargestSettings, &error, &size);
        const QString shown = FileSystem::join(*folder, name);
        if (!bytes) {
            layout.skip(shown, earlier->whyNot(name, error, size, trust::kLargestSettings));
        } else {
            // Its orders folder, read as the program there read it: none, or one that is not
            // there, meant the program folder itself.
            const QString scratch = FileSystem::join(work, QStringLiteral(".anterior.ini"));
            if (writeNew(scratch, *bytes) == 0) {
                const QString path = pathIn(scratch);
                ::unlink(native(scratch).constData());
                const QString real = FileSystem(*folder).resolve(path);
                if (path.trimmed().isEmpty() || !FileSystem::isFolder(real))
                    ordersFrom = Inside{*folder, {}};
                else
                    ordersFrom = earlierHolding(real, places.earlier);
            }
            if (administrators) {
                layout.skip(shown, QStringLiteral("valem as configurações do administrador, %1").arg(places.defaults));
            } else if (layout.put(shown, work, kSettings, *bytes)) {
                settingsFromEarlier = true;
                const QString what = name + (name == kSettings ? QStringLiteral(" (configurações e margens)")
                                                               : QStringLiteral(" (configurações e margens, agora %1)").arg(kSettings));
                layout.took(what, what);
            }
        }
        for (const QString& logo : kLogos) {
            const QString there = earlier->named(logo);
            if (!there.isEmpty() && layout.copy(*earlier, there, work, options.bounds.largestPicture))
                layout.took(there, there);
        }
        if (const int n = layout.pictures(*earlier))
            r.takenInShort << QStringLiteral("%1 figura(s) de %2").arg(n).arg(earlier->named(kPictures));
    }
    if (!settingsFromEarlier && defaults && layout.put(places.defaults, work, kSettings, *defaults))
        r.defaults = places.defaults;

    // The order files, from where the program there read them; those of the earlier folder that
    // it did not read there stay.
    if (ordersFrom) {
        // Opened a folder at a time from the earlier folder, following no link on the way.
        std::vector<std::unique_ptr<UnlinkedFolder>> way;
        way.push_back(std::make_unique<UnlinkedFolder>(ordersFrom->earlier));
        for (const QString& name : ordersFrom->below)
            way.push_back(std::make_unique<UnlinkedFolder>(*way.back(), name));
        const UnlinkedFolder& from = *way.back();
        if (!from.isOpen()) {
            layout.skip(from.path(), FileSystem::reasonOf(from.error()));
        } else {
            // Named from the earlier folder the settings came from, or else by their whole path.
            const QString in = ordersFrom->earlier == r.from ? ordersFrom->below.join(u'/') : from.path();
            if (const int n = layout.orders(from, in)) {
                const QString what = QStringLiteral("%1 arquivo(s) de pedido").arg(n);
                r.takenInShort << (from.path() == r.from ? what : what + QStringLiteral(" de ") + from.path());
            }
        }
    }
    if (earlier && !(ordersFrom && ordersFrom->earlier == r.from && ordersFrom->below.isEmpty())) {
        for (const QString& name : earlier->names())
            if (isOrderFile(name))
                layout.skip(FileSystem::join(r.from, name), QStringLiteral("o programa não lia os pedidos nesta pasta"));
    }

    if (!places.templateFolder.isEmpty()) {
        const UnlinkedFolder delivered(places.templateFolder);
        if (delivered.isOpen())
            layout.missing(delivered, work);
    }
    const QString settings = UnlinkedFolder(work).named(kSettings);
    if (!settings.isEmpty())
        putOrdersRight(r, layout, FileSystem::join(work, settings), settingsFromEarlier ? r.from : work, places.earlier);

    // The record names every file that came and every entry that stayed, the window only as many
    // as it has room for.
    if (!r.taken.isEmpty() || !r.skipped.isEmpty()) {
        r.record = FileSystem::join(r.folder, kRecord);
        if (!layout.put(kRecord, work, kRecord, wholeMessage(r, -1).toUtf8() + '\n'))
            r.record.clear();
    }
    layout.step();
    if (::renameat2(AT_FDCWD, native(work).constData(), AT_FDCWD, native(r.folder).constData(), RENAME_NOREPLACE) != 0) {
        const int e = errno;
        emptyFolder(lock);
        ::rmdir(native(work).constData());
        ::close(lock);
        r = FirstStart{};
        r.folder = places.folder;
        if (e != EEXIST)
            r.error = FileSystem::reasonOf(e);
        return r;
    }
    ::close(lock);
    r.made = true;
    return r;
}

QString firstStartMessage(const FirstStart& s)
{
    if (!s.error.isEmpty())
        return QStringLiteral("A pasta %1 não pôde ser criada: %2.").arg(s.folder, s.error);
    if (!s.made)
        return {};
    return wholeMessage(s, kShownInWindow);
}
