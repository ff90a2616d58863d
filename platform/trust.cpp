/*
 * Decides whether paths, links and files may be trusted from their owners and permission bits, and
 * reads files without following links they must not follow. walk resolves a path name by name,
 * replacing each link by its target itself, and hands every step to a callback. doubtInChain and
 * foreignLink use that callback to stop at the first entry in doubt. refusalAsRoot combines their
 * verdicts for a root run. UnlinkedFolder looks up and opens entries relative to a folder
 * descriptor opened with O_NOFOLLOW, and it and readBounded share readOpened for bounded reads;
 * whyNot, whyNotRead and sizeText turn the resulting error numbers into the operator's messages.
 */
#include "platform/trust.h"

#include "platform/filesystem.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's own bound on links met in one path.
constexpr int kMaxLinks = 40;

// One entry met by walk; st comes from lstat, so for a link it holds the link's own owner and
// mode, not its target's.
struct Step {
    enum class Kind { Folder, Link, Last };
    Kind kind;
    QString path;
    struct stat st;
};

// Missing: an entry cannot be lstat'd, a non-folder has names after it, readlink fails, or there
// are more than kMaxLinks links. Stopped: see answered false.
enum class Walked { Whole, Missing, Stopped };

// Walks a path as the system resolves it, one name at a time and each link by hand, and shows
// see() every folder entered (the root first), every link met and the entry it ends at. see
// answers false to stop there.
template <class See>
Walked walk(const QString& path, See see)
{
    // A relative path is never resolved: doubtInChain reports it as missing, and foreignLink finds
    // nothing in it.
    if (!path.startsWith(u'/'))
        return Walked::Missing;
    // pending is a queue of names still to resolve; a link's target names are put at its front.
    QStringList pending = path.split(u'/', Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    Step root{Step::Kind::Folder, current, {}};
    if (::lstat("/", &root.st) != 0)
        return Walked::Missing;
    // For "/" itself the root is the last entry, so the checks meant for a last entry apply to it.
    if (pending.isEmpty())
        root.kind = Step::Kind::Last;
    if (!see(root))
        return Walked::Stopped;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == u'.')
            continue;
        // ".." is taken on the path built so far, which holds only real folders: /a/l/.. with l
        // pointing to /b/c gives /b/c, then /b.
        if (part == QStringLiteral("..")) {
            current = FileSystem::folderOf(current);
            continue;
        }
        // Avoids a double slash at the root: "/" with "etc" gives "/etc", and "/etc" with "x"
        // gives "/etc/x".
        Step step{Step::Kind::Folder, current == u'/' ? u'/' + part : current + u'/' + part, {}};
        const QByteArray name = FileSystem::encodeName(step.path);
        if (::lstat(name.constData(), &step.st) != 0)
            return Walked::Missing;
        if (S_ISLNK(step.st.st_mode)) {
            step.kind = Step::Kind::Link;
            if (!see(step))
                return Walked::Stopped;
            // A result that fills the whole buffer may have been cut short, so it counts as
            // missing, as does a 41st link.
            QByteArray target(PATH_MAX, '\0');
            const ssize_t n = ::readlink(name.constData(), target.data(), target.size());
            if (n <= 0 || n >= target.size() || ++links > kMaxLinks)
                return Walked::Missing;
            target.truncate(n);
            const QString to = FileSystem::decodeName(target);
            // An absolute target starts again from the root; a relative one resolves from current,
            // which is still the folder holding the link.
            if (to.startsWith(u'/'))
                current = QStringLiteral("/");
            // The link /a/l pointing to x/y, with z still pending, leaves x, y, z.
            pending = to.split(u'/', Qt::SkipEmptyParts) + pending;
            if (pending.isEmpty()) {
                // A link to "/" itself ends the path there.
                Step last{Step::Kind::Last, current, {}};
                ::lstat("/", &last.st);
                return see(last) ? Walked::Whole : Walked::Stopped;
            }
            continue;
        }
        // Only "." names may follow the last entry, so in "/etc/." /etc is the last entry.
        const bool last = std::none_of(pending.cbegin(), pending.cend(), [](const QString& p) { return p != u'.'; });
        if (!last && !S_ISDIR(step.st.st_mode))
            return Walked::Missing;
        step.kind = last ? Step::Kind::Last : Step::Kind::Folder;
        if (!see(step))
            return Walked::Stopped;
        // current only ever moves past folders and the last entry, never past links.
        current = step.path;
    }
    return Walked::Whole;
}


// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
trust::Doubt doubtOf(trust::Doubt::Why why, const Step& step)
{
    return {why, step.path, trust::userName(step.st.st_uid), static_cast<uint>(step.st.st_mode & 07777)};
}

// What runs or what root works in: root's or the runner's, and nobody else may write it.
std::optional<trust::Doubt> doubtInChain(const QString& path, bool stickyFoldersAbove, bool plainFile)
{
    std::optional<trust::Doubt> doubt;
    // Steps come root first, so the doubt reported is the one highest in the path; returning false
    // stops the walk there.
    const Walked walked = walk(path, [&](const Step& step) {
        if (step.kind == Step::Kind::Link)
            return true;  // a link cannot be changed; the folder holding it is looked at
        // Ownership is checked before the write bits, so an entry owned by someone else is
        // reported as ForeignOwner even when others may also write it.
        if (!trust::runnersOrRoots(step.st.st_uid))
            doubt = doubtOf(trust::Doubt::Why::ForeignOwner, step);
        else if ((step.st.st_mode & (S_IWGRP | S_IWOTH)) &&
                 !(stickyFoldersAbove && step.kind == Step::Kind::Folder && (step.st.st_mode & S_ISVTX)))
            doubt = doubtOf(trust::Doubt::Why::OthersMayWrite, step);
        else if (step.kind == Step::Kind::Last && plainFile && !S_ISREG(step.st.st_mode))
            doubt = doubtOf(trust::Doubt::Why::NotAFile, step);
        return !doubt;
    });
    // This doubt names the path as given, not the entry that failed, with no owner and mode 0.
    if (walked == Walked::Missing)
        return trust::Doubt{trust::Doubt::Why::Missing, path, {}, 0};
    return doubt;
}

}  // namespace

namespace trust {

// The effective user is compared, so a run under sudo counts as root.
bool runnersOrRoots(uid_t owner) { return owner == 0 || owner == ::geteuid(); }

QString userName(uid_t uid)
{
    // A uid with no passwd entry is shown as its number.
    if (const passwd* user = ::getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(uid);
}

QString Doubt::text() const
{
    const QString shown = QDir::toNativeSeparators(path);
    // The mode is printed in octal, four digits, zero-padded: 493 shows as "0755".
    const QString modeText = QStringLiteral("%1").arg(mode, 4, 8, QLatin1Char('0'));
    // Missing, and any value not listed, falls through to the "does not exist" message.
    switch (why) {
    case Why::ForeignLink:
        return QStringLiteral("%1 é um link do usuário %2, que o programa não segue").arg(shown, owner);
    case Why::ForeignOwner:
        return QStringLiteral("%1 é do usuário %2 (modo %3), e não do administrador (root) nem de quem usa o programa")
            .arg(shown, owner, modeText);
    case Why::OthersMayWrite:
        return QStringLiteral("%1, do usuário %2, tem o modo %3: outros usuários podem alterá-lo").arg(shown, owner, modeText);
    case Why::NotAFile:
        return QStringLiteral("%1 não é um arquivo comum").arg(shown);
    case Why::Missing:
        break;
    }
    return QStringLiteral("%1 não existe").arg(shown);
}

std::optional<Doubt> foreignLink(const QString& realPath)
{
    std::optional<Doubt> doubt;
    // walk's result is ignored: a path that ends early yields nothing unless a foreign link came
    // before the break.
    walk(realPath, [&](const Step& step) {
        if (step.kind == Step::Kind::Link && !mayFollowLinkOf(step.st.st_uid))
            doubt = doubtOf(Doubt::Why::ForeignLink, step);
        return !doubt;
    });
    return doubt;
}

std::optional<Doubt> doubtToRun(const QString& path)
{
    // No allowance for sticky folders, and the entry must be a plain file.
    return doubtInChain(path, false, true);
}

std::optional<Doubt> doubtToLoad(const QString& path)
{
    // Sticky folders above may be writable by others; the entry must be a plain file.
    return doubtInChain(path, true, true);
}

std::optional<Doubt> doubtForRoot(const QString& path)
{
    // Sticky folders are allowed, and the entry may be a folder or any other kind.
    return doubtInChain(path, true, false);
}

QString refusalAsRoot(const QString& programFolder, const QString& settingsFile)
{
    if (::geteuid() != 0)
        return {};
    // A folder not there yet would be made by root in the nearest folder that is.
    QString there = programFolder;
    struct stat st;
    // Climbs until an entry exists, stopping at "/": for a missing /home/ana/etiquetas/novo,
    // /home/ana/etiquetas is checked.
    while (there.size() > 1 && ::lstat(FileSystem::encodeName(there).constData(), &st) != 0)
        there = FileSystem::folderOf(there);
    std::optional<Doubt> doubt = doubtForRoot(there);
    // A walk that still fails after the climb is not a refusal.
    if (doubt && doubt->why == Doubt::Why::Missing)
        doubt.reset();
    // Foreign links on the settings path are refused even when the file is absent.
    if (!doubt)
        doubt = foreignLink(settingsFile);
    // Ownership and write bits are checked only for a settings file that is present.
    if (!doubt && FileSystem::isThere(settingsFile))
        doubt = doubtForRoot(settingsFile);
    if (!doubt)
        return {};
    return QStringLiteral("O programa foi aberto como administrador (root) e não usa a pasta %1: %2. Quem pode alterar "
                          "a pasta ou os arquivos dela agiria como administrador.\nAbra o programa como o usuário dono "
                          "da pasta, ou, como administrador, numa pasta só dele (--pasta <pasta>).")
        .arg(QDir::toNativeSeparators(programFolder), doubt->text());
}


namespace {


int openFolderAt(int at, const QByteArray& name, int* error)
{
    // O_NOFOLLOW fails with ELOOP when name itself is a link, and O_DIRECTORY fails with ENOTDIR
    // on a non-folder; links in folders above name are still followed.
    const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    *error = fd < 0 ? errno : 0;
    return fd;
}

}  // namespace

UnlinkedFolder::UnlinkedFolder(const QString& path) : path_(path)
{
    fd_ = openFolderAt(AT_FDCWD, FileSystem::encodeName(path), &error_);
}

// path_ is used only to name the folder; the open uses the parent's descriptor and the bare name,
// so the parent's path is not resolved again.
UnlinkedFolder::UnlinkedFolder(const UnlinkedFolder& parent, const QString& name)
    : path_(FileSystem::join(parent.path(), name))
{
    // With no open parent, fd_ stays -1, and every lookup then reports nothing.
    if (!parent.isOpen())
        error_ = EBADF;
    else
        fd_ = openFolderAt(parent.fd_, FileSystem::encodeName(name), &error_);
}

UnlinkedFolder::~UnlinkedFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

UnlinkedFolder::Kind UnlinkedFolder::kindOf(const QString& name) const
{
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW reports a link as Link, not as its target; any failure to stat counts as
    // Missing.
    if (fd_ < 0 || ::fstatat(fd_, FileSystem::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Kind::Missing;
    if (S_ISLNK(st.st_mode))
        return Kind::Link;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return Kind::Other;
}

QStringList UnlinkedFolder::names() const
{
    QStringList out;
    if (fd_ < 0)
        return out;
    // The listing gets a descriptor of its own: closedir closes it.
    const int copy = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!dir) {
        // When fdopendir fails the descriptor is not yet the listing's, so it is closed here.
        if (copy >= 0)
            ::close(copy);
        return out;
    }
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        // Skips "." and "..".
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        out << FileSystem::decodeName(QByteArray(n));
    }
    ::closedir(dir);
    // The sort fixes which of several case variants named() picks first.
    out.sort();
    return out;
}

QString UnlinkedFolder::named(const QString& name) const
{
    // An exact name wins whatever its kind; otherwise "Config.ini" matches an entry "config.ini".
    if (kindOf(name) != Kind::Missing)
        return name;
    for (const QString& entry : names())
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

namespace {

// The bytes of an opened plain file, at most limit of them: a larger one is known from its size
// and not read at all. Closes fd.
std::optional<QByteArray> readOpened(int fd, qint64 limit, int& why, qint64& size)
{
    std::optional<QByteArray> out;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = errno;
    } else if (!S_ISREG(st.st_mode)) {
        why = EINVAL;
    } else if (size = st.st_size; st.st_size > limit) {
        why = EFBIG;
    } else {
        QByteArray bytes;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = errno;
                break;
            }
            if (n == 0) {
                why = 0;
                out = std::move(bytes);
                break;
            }
            if (bytes.size() + n > limit) {
                // It grew while read.
                size = bytes.size() + n;
                why = EFBIG;
                break;
            }
            bytes.append(buffer, n);
        }
    }
    ::close(fd);
    return out;
}

}  // namespace

std::optional<QByteArray> UnlinkedFolder::read(const QString& name, qint64 limit, int* error, qint64* size) const
{
    int unused = 0;
    // Missing outputs go to locals, so the body writes error and size unconditionally.
    int& why = error ? *error : unused;
    qint64 unusedSize = 0;
    qint64& bytesThere = size ? *size : unusedSize;
    // A failure before the stat reports size 0.
    bytesThere = 0;
    if (fd_ < 0) {
        why = EBADF;
        return std::nullopt;
    }
    // O_NONBLOCK: a pipe planted under the name does not hold the start up; only a plain file is read.
    const int fd = ::openat(fd_, FileSystem::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno;
        return std::nullopt;
    }
    return readOpened(fd, limit, why, bytesThere);
}

std::optional<QByteArray> readBounded(const QString& path, qint64 limit, int* error, qint64* size)
{
    int unused = 0;
    int& why = error ? *error : unused;
    qint64 unusedSize = 0;
    qint64& bytesThere = size ? *size : unusedSize;
    bytesThere = 0;
    // A foreign link is reported as ELOOP, which whyNotRead words as such.
    if (const auto link = foreignLink(path)) {
        why = ELOOP;
        return std::nullopt;
    }
    // Without O_NOFOLLOW, the runner's and root's links that foreignLink allowed are followed.
    const int fd = ::open(FileSystem::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno;
        return std::nullopt;
    }
    return readOpened(fd, limit, why, bytesThere);
}

QString whyNotRead(int error, qint64 size, qint64 limit)
{
    if (error == EFBIG)
        return QStringLiteral("tem %1, mais que os %2 que o programa aceita").arg(sizeText(size), sizeText(limit));
    if (error == EINVAL)
        return QStringLiteral("não é um arquivo comum");
    if (error == ELOOP)
        return QStringLiteral("é um link de outro usuário, que o programa não segue");
    return FileSystem::reasonOf(error);
}

QString UnlinkedFolder::whyNot(const QString& name, int error, qint64 size, qint64 limit) const
{
    struct stat st {};
    // The entry is looked at again, so a link or folder is named by its kind rather than by the
    // error of the failed open.
    if (fd_ >= 0 && ::fstatat(fd_, FileSystem::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("é um link do usuário %1, que não é seguido numa pasta que outros usuários escreviam")
                .arg(userName(st.st_uid));
        if (!S_ISREG(st.st_mode))
            return S_ISDIR(st.st_mode) ? QStringLiteral("é uma pasta") : QStringLiteral("não é um arquivo comum");
    }
    return whyNotRead(error, size, limit);
}

QString sizeText(qint64 bytes)
{
    const auto shown = [](qint64 n, qint64 unit, const char* name) {
        // Rounded up, so a file just past a bound never shows as the bound itself.
        return QStringLiteral("%1 %2").arg((n + unit - 1) / unit).arg(QLatin1String(name));
    };
    // 1048577 bytes: (1048577 + 1048575) / 1048576 gives "2 MB".
    if (bytes >= (qint64(1) << 20))
        return shown(bytes, qint64(1) << 20, "MB");
    if (bytes >= 1024)
        return shown(bytes, 1024, "KB");
    // Below 1024 the exact count is shown.
    return QStringLiteral("%1 bytes").arg(bytes);
}

}  // namespace trust
