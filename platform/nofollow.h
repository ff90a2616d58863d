#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A folder another user may have written, read without following links: the folder is opened
// with O_NOFOLLOW, and each entry is looked at and opened within it the same way, so a link
// planted under a name is seen as a link and never read through, and a name swapped for a link
// between the look and the read is refused by the open itself.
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
    // not a plain file, larger than limit or unreadable, with the reason's error number.
    std::optional<QByteArray> read(const QString& name, qint64 limit, int* error = nullptr) const;

private:
    int fd_ = -1;
    int error_ = 0;
    QString path_;
};
