/*
 * Judges whether a path can be relied on by walking it the way the kernel resolves it, one name at
 * a time with lstat and readlink, so that each folder entered, each link met and the final entry
 * are seen with their own owner and mode. Walks stop at the first Doubt found: an owner other than
 * root or the effective user, write access for group or others, a non-file end, or a path that
 * cannot be walked. The public checks differ only in whether sticky folders are excused, whether
 * the end must be a plain file, and whether only links are judged.
 */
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

// One stop of a walk; st is lstat's answer, so for a link it describes the link, not its target.
struct Step {
    enum class Kind { Folder, Link, Last };
    Kind kind;
    QString path;
    struct stat st;
};

// Missing covers a relative path, a name lstat cannot see, an unreadable link and too many links;
// Stopped means see answered false.
enum class Walked { Whole, Missing, Stopped };

// Walks a path as the system resolves it, one name at a time and each link by hand, and shows
// see() every folder entered (the root first), every link met and the entry it ends at. see
// answers false to stop there.
template <class See>
Walked walk(const QString& path, See see)
{
    // Only absolute paths are walked, because current starts at "/".
    if (!path.startsWith(u'/'))
        return Walked::Missing;
    QStringList pending = path.split(u'/', Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    Step root{Step::Kind::Folder, current, {}};
    if (::lstat("/", &root.st) != 0)
        return Walked::Missing;
    if (pending.isEmpty())
        root.kind = Step::Kind::Last;
    if (!see(root))
        return Walked::Stopped;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        // "." is skipped, and ".." is applied to current, the folder actually reached, not to the
        // path's text.
        if (part == u'.')
            continue;
        if (part == QStringLiteral("..")) {
            current = FileSystem::folderOf(current);
            continue;
        }
        // At the root no second slash is added: "etc" gives "/etc".
        Step step{Step::Kind::Folder, current == u'/' ? u'/' + part : current + u'/' + part, {}};
        const QByteArray name = FileSystem::encodeName(step.path);
        if (::lstat(name.constData(), &step.st) != 0)
            return Walked::Missing;
        if (S_ISLNK(step.st.st_mode)) {
            step.kind = Step::Kind::Link;
            if (!see(step))
                return Walked::Stopped;
            QByteArray target(PATH_MAX, '\0');
            const ssize_t n = ::readlink(name.constData(), target.data(), target.size());
            // readlink writes no terminator, so a result filling the whole buffer may be cut short
            // and is refused; the 41st link met also ends the walk as Missing.
            if (n <= 0 || n >= target.size() || ++links > kMaxLinks)
                return Walked::Missing;
            target.truncate(n);
            const QString to = FileSystem::decodeName(target);
            // An absolute target restarts at "/"; a relative one resolves from the folder holding
            // the link, which current still is. Its names go before those still pending.
            if (to.startsWith(u'/'))
                current = QStringLiteral("/");
            pending = to.split(u'/', Qt::SkipEmptyParts) + pending;
            if (pending.isEmpty()) {
                // A link to "/" itself ends the path there.
                Step last{Step::Kind::Last, current, {}};
                ::lstat("/", &last.st);
                return see(last) ? Walked::Whole : Walked::Stopped;
            }
            continue;
        }
        // An entry is last when only "." names follow it; any earlier entry must be a folder, or
        // the path counts as Missing.
        const bool last = std::none_of(pending.cbegin(), pending.cend(), [](const QString& p) { return p != u'.'; });
        if (!last && !S_ISDIR(step.st.st_mode))
            return Walked::Missing;
        step.kind = last ? Step::Kind::Last : Step::Kind::Folder;
        if (!see(step))
            return Walked::Stopped;
        current = step.path;
    }
    return Walked::Whole;
}

// Compares with the effective user, the one whose rights the program uses.
bool runnersOrRoots(uid_t owner) { return owner == 0 || owner == ::geteuid(); }

QString ownerName(uid_t uid)
{
    if (const passwd* user = ::getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(uid);
}

// The mode keeps the setuid, setgid and sticky bits; an owner with no passwd entry is shown by
// number.
FileSystem::Doubt doubtOf(FileSystem::Doubt::Why why, const Step& step)
{
    return {why, step.path, ownerName(step.st.st_uid), static_cast<uint>(step.st.st_mode & 07777)};
}

// What runs or what root works in: root's or the runner's, and nobody else may write it.
std::optional<FileSystem::Doubt> doubtInChain(const QString& path, bool stickyFoldersAbove, bool plainFile)
{
    std::optional<FileSystem::Doubt> doubt;
    const Walked walked = walk(path, [&](const Step& step) {
        if (step.kind == Step::Kind::Link)
            return true;  // a link cannot be changed; the folder holding it is looked at
        if (!runnersOrRoots(step.st.st_uid))
            doubt = doubtOf(FileSystem::Doubt::Why::ForeignOwner, step);
        else if ((step.st.st_mode & (S_IWGRP | S_IWOTH)) &&
                 !(stickyFoldersAbove && step.kind == Step::Kind::Folder && (step.st.st_mode & S_ISVTX)))
            doubt = doubtOf(FileSystem::Doubt::Why::OthersMayWrite, step);
        else if (step.kind == Step::Kind::Last && plainFile && !S_ISREG(step.st.st_mode))
            doubt = doubtOf(FileSystem::Doubt::Why::NotAFile, step);
        return !doubt;
    });
    // A doubt found stops the walk as Stopped, so Missing here means no doubt was found; it
    // becomes one itself, with no owner and mode 0.
    if (walked == Walked::Missing)
        return FileSystem::Doubt{FileSystem::Doubt::Why::Missing, path, {}, 0};
    return doubt;
}

}  // namespace

QString FileSystem::Doubt::text() const
{
    const QString shown = QDir::toNativeSeparators(path);
    // Four octal digits with leading zeros: 0755 shows "0755" and 01777 shows "1777".
    const QString modeText = QStringLiteral("%1").arg(mode, 4, 8, QLatin1Char('0'));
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

std::optional<FileSystem::Doubt> FileSystem::foreignLink(const QString& realPath)
{
    std::optional<Doubt> doubt;
    // Only link owners are judged; folders, the end and a missing path give no doubt.
    walk(realPath, [&](const Step& step) {
        if (step.kind == Step::Kind::Link && !runnersOrRoots(step.st.st_uid))
            doubt = doubtOf(Doubt::Why::ForeignLink, step);
        return !doubt;
    });
    return doubt;
}

std::optional<FileSystem::Doubt> FileSystem::doubtToRun(const QString& path)
{
    return doubtInChain(path, false, true);
}

std::optional<FileSystem::Doubt> FileSystem::doubtToLoad(const QString& path)
{
    return doubtInChain(path, true, true);
}

std::optional<FileSystem::Doubt> FileSystem::doubtForRoot(const QString& path)
{
    return doubtInChain(path, true, false);
}

QString FileSystem::refusalAsRoot(const QString& programFolder, const QString& settingsFile)
{
    // Only a root run is ever refused; for anyone else the answer is empty.
    if (::geteuid() != 0)
        return {};
    // A folder not there yet would be made by root in the nearest folder that is.
    QString there = programFolder;
    struct stat st;
    // Climbs until lstat finds an entry or only "/" is left, so the folder root would create
    // things in is judged.
    while (there.size() > 1 && ::lstat(encodeName(there).constData(), &st) != 0)
        there = folderOf(there);
    std::optional<Doubt> doubt = doubtForRoot(there);
    // A folder that cannot be walked is not a reason to refuse.
    if (doubt && doubt->why == Doubt::Why::Missing)
        doubt.reset();
    if (!doubt)
        doubt = foreignLink(settingsFile);
    // The settings file is judged only when it exists; the links on its way are judged first
    // either way.
    if (!doubt && isThere(settingsFile))
        doubt = doubtForRoot(settingsFile);
    if (!doubt)
        return {};
    return QStringLiteral("O programa foi aberto como administrador (root) e não usa a pasta %1: %2. Quem pode alterar "
                          "a pasta ou os arquivos dela agiria como administrador.\nAbra o programa como o usuário dono "
                          "da pasta, ou, como administrador, numa pasta só dele (--pasta <pasta>).")
        .arg(QDir::toNativeSeparators(programFolder), doubt->text());
}

void FileSystem::removeFiles(const QString& folder, const QString& pattern) const
{
    const QString real = resolve(folder);
    if (!followable(real))
        return;
    // A folder that was no link when looked at is opened only as no link.
    struct stat named {};
    // A folder that was a link when looked at is followed; otherwise O_NOFOLLOW makes the open
    // fail if a link has taken the name since.
    const bool link = ::lstat(encodeName(real).constData(), &named) == 0 && S_ISLNK(named.st_mode);
    const int dir = ::open(encodeName(real).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW));
    if (dir < 0)
        return;
    // Names are looked at and removed inside the folder opened: a name swapped for a link
    // meanwhile loses the link, never what it points to.
    DIR* entries = ::fdopendir(::dup(dir));
    if (entries) {
        while (const dirent* e = ::readdir(entries)) {
            const QString name = decodeName(QByteArray(e->d_name));
            if (name == u'.' || name == QStringLiteral("..") || !matches(nameText(name), pattern))
                continue;
            struct stat st;
            // Only plain files are removed; a link, folder or other entry matching the pattern is
            // left.
            if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                ::unlinkat(dir, e->d_name, 0);
        }
        ::closedir(entries);
    }
    ::close(dir);
}
