/*
 * Implements UnlinkedFolder on one directory descriptor. The folder is opened with O_NOFOLLOW,
 * either by path or relative to its parent's descriptor, and every later look, listing and read
 * names entries relative to that descriptor, so no path is resolved again. A failed open leaves
 * fd_ at -1 with its errno in error_, and each method then answers Missing, an empty list or
 * EBADF. The object owns the descriptor and closes it when destroyed.
 */
#include "platform/nofollow.h"

#include "platform/filesystem.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NOFOLLOW makes a link as the name fail with ELOOP, and O_DIRECTORY makes any other non-folder
// fail with ENOTDIR; error gets that errno, or 0 on success.
int openFolderAt(int at, const QByteArray& name, int* error)
{
    const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    *error = fd < 0 ? errno : 0;
    return fd;
}

}  // namespace

UnlinkedFolder::UnlinkedFolder(const QString& path) : path_(path)
{
    fd_ = openFolderAt(AT_FDCWD, FileSystem::encodeName(path), &error_);
}

UnlinkedFolder::UnlinkedFolder(const UnlinkedFolder& parent, const QString& name)
    : path_(FileSystem::join(parent.path(), name))
{
    // A child of a parent that failed to open fails too, with EBADF, so nested opens need no check
    // at each level; path_ is still built for messages.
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
    // AT_SYMLINK_NOFOLLOW reports a link as itself; any failure, an absent name included, answers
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
        if (copy >= 0)
            ::close(copy);
        return out;
    }
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        // Skips exactly "." and "..", byte by byte; other names starting with a dot are kept.
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        out << FileSystem::decodeName(QByteArray(n));
    }
    ::closedir(dir);
    // Sorting by code unit fixes the order named() searches: with "README" and "Readme" present,
    // "readme" finds "README", since 'E' sorts before 'e'.
    out.sort();
    return out;
}

QString UnlinkedFolder::named(const QString& name) const
{
    // Any entry under the exact name wins, a link included, before case is ignored.
    if (kindOf(name) != Kind::Missing)
        return name;
    for (const QString& entry : names())
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

std::optional<QByteArray> UnlinkedFolder::read(const QString& name, qint64 limit, int* error) const
{
    int unused = 0;
    // Without an error pointer the reason goes to a local and is dropped.
    int& why = error ? *error : unused;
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
    std::optional<QByteArray> out;
    struct stat st {};
    // Type and size are checked on the descriptor opened, so they describe what is read, not what
    // the name held earlier.
    if (::fstat(fd, &st) != 0) {
        why = errno;
    } else if (!S_ISREG(st.st_mode)) {
        why = EINVAL;
    } else if (st.st_size > limit) {
        why = EFBIG;
    } else {
        QByteArray bytes;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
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
            // The size is checked again while reading, because the file can grow after fstat: with
            // limit 100000, two full 65536-byte reads make 131072 and give EFBIG.
            if (bytes.size() + n > limit) {
                why = EFBIG;
                break;
            }
            bytes.append(buffer, n);
        }
    }
    ::close(fd);
    return out;
}
