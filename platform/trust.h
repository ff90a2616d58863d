#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

// What the program may trust, all in one place. Every check of the program asks here.
//
// Links. A link is followed only when it is the runner's own or root's: another user's link is
// never followed, as the kernel keeps it in shared sticky folders (foreignLink, mayFollowLinkOf).
//
// What runs, what is loaded as code and where root works: root's or the runner's, and neither
// group nor others may write it or a folder above it (doubtToRun, doubtToLoad, doubtForRoot,
// refusalAsRoot), as OpenSSH's StrictModes and sudo ask.
//
// The executable's folder is the package's, root's alone. The program reads nothing there but the
// QR generator's jar, which doubtToLoad vouches for; what Qt itself would read beside the
// executable (qt.conf, plugin folders) is settled in app/main.cpp, before Qt starts.
//
// The upgrade's leftovers: the shared folders of earlier layouts (/var/lib/etiquetas, and
// /usr/lib/etiquetas, the executable's folder of the earliest), which every operator of the old
// group wrote. Only an operator's first start reads there, through an UnlinkedFolder: no link
// at all is followed there, whoever made it, since any operator of that group could replace the
// entry it names between a look and a read; and nothing larger than what the program itself
// would ever write is read (kLargestSettings for a settings file). Elsewhere a first start reads
// by the rule for links, bounded all the same (readBounded: the workstation's settings).
namespace trust {

// A settings file holds a few dozen short lines (about 1 KB); one past this bound is no settings
// file of the program's, and is refused unread.
constexpr qint64 kLargestSettings = qint64(1) << 20;

// Root or the runner: whose links are followed, and whose folders the runner's settings may name.
bool runnersOrRoots(uid_t owner);
// The link rule: a link of this owner may be followed.
inline bool mayFollowLinkOf(uid_t owner) { return runnersOrRoots(owner); }

// Who may have changed a path.
struct Doubt {
    enum class Why {
        ForeignLink,     // a link another user made, never followed
        ForeignOwner,    // owned by another user
        OthersMayWrite,  // its group or other users may write it
        NotAFile,        // what should be a plain file is not one
        Missing,
    };
    Why why = Why::Missing;
    QString path;  // the link, file or folder in doubt
    QString owner;  // its owner's name (the number when it has none)
    uint mode = 0;  // its permission bits, st_mode & 07777
    // "o arquivo X, de ana com modo 0775, ..." in the operator's language.
    QString text() const;
};

// The name of a user, the number when it has none.
QString userName(uid_t uid);

// The first link in a path, the folders reached through it and the last entry included, that
// is neither the runner's nor root's; nothing when every link may be followed (or the path
// ends early: what is missing cannot be followed).
std::optional<Doubt> foreignLink(const QString& realPath);
inline bool followable(const QString& realPath) { return !foreignLink(realPath); }
// Why a program may not be run: it, reached through its links, and every folder above it must
// be root's or the runner's, and neither group nor others may write them; a shared sticky
// folder such as /tmp is no exception, since anyone may put a program of their own there.
std::optional<Doubt> doubtToRun(const QString& path);
// Why a file a trusted program loads as code (the QR generator's jar) may not be used: the same
// rule, but sticky folders above it are left to the kernel, which keeps others from replacing
// the runner's entries there (so a private folder under /tmp may hold it).
std::optional<Doubt> doubtToLoad(const QString& path);
// For a root run: why a folder or file another user could change may not be used. Sticky
// folders above it are left to the kernel, which keeps others from replacing root's entries.
std::optional<Doubt> doubtForRoot(const QString& path);
// Run as root (effective user 0), the message refusing a program folder or settings file
// another user owns or may write; empty when they may be used, or when not run as root.
QString refusalAsRoot(const QString& programFolder, const QString& settingsFile);

// A folder another user may have written (the upgrade's leftovers), read without following
// links: the folder is opened with O_NOFOLLOW, and each entry is looked at and opened within it
// the same way, so a link planted under a name is seen as a link and never read through, and a
// name swapped for a link between the look and the read is refused by the open itself.
class UnlinkedFolder {
public:
    // Opens a folder by its path; the folders above it are followed as the system follows them.
    explicit UnlinkedFolder(const QString& path);
    // Opens the entry of parent named name, only when it is a folder itself.
    UnlinkedFolder(const UnlinkedFolder& parent, const QString& name);
    ~UnlinkedFolder();
    UnlinkedFolder(const UnlinkedFolder&) = delete;
    UnlinkedFolder& operator=(const UnlinkedFolder&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The error number of the open that failed (ELOOP or ENOTDIR for a link), 0 when open.
    int error() const { return error_; }
    const QString& path() const { return path_; }

    enum class Kind { Missing, File, Folder, Link, Other };
    Kind kindOf(const QString& name) const;
    // Every entry's name, sorted, "." and ".." left out.
    QStringList names() const;
    // The entry named name in any letter case, the exact name first, as the program's own
    // lookups take it; empty when there is none.
    QString named(const QString& name) const;
    // The bytes of a plain file in the folder, at most limit of them; nothing when it is a link,
    // not a plain file, larger than limit (EFBIG, known from its size before any byte is read)
    // or unreadable, with the reason's error number; size, when given, gets the file's size.
    std::optional<QByteArray> read(const QString& name, qint64 limit, int* error = nullptr, qint64* size = nullptr) const;
    // Why an entry was not read, in the operator's language: "é um link do usuário ana, que não
    // é seguido", "não é um arquivo comum", "tem 300 MB, mais que ..." and the like.
    QString whyNot(const QString& name, int error, qint64 size, qint64 limit) const;

private:
    int fd_ = -1;
    int error_ = 0;
    QString path_;
};

// The bytes of a plain file the runner trusts the folder of (the workstation's settings, root's),
// following only the runner's and root's links, as read does: at most limit of them, a larger
// file known from its size and not read at all.
std::optional<QByteArray> readBounded(const QString& path, qint64 limit, int* error = nullptr, qint64* size = nullptr);
// Why a read of these failed, in the operator's language.
QString whyNotRead(int error, qint64 size, qint64 limit);

// A size for the operator: "300 MB", "12 KB", "800 bytes".
QString sizeText(qint64 bytes);

}  // namespace trust
