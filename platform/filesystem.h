#pragma once

#include "platform/trust.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What a write did: nothing to tell when the file was written whole, else which file and why not
// (a short reason in the operator's language, as the workstation's error texts are).
struct WriteResult {
    QString file;
    QString reason;  // empty when written
    bool ok() const { return reason.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// How long the file system waits for other copies of the program sharing its folders.
struct DiskWaits {
    // How long a save waits for another process's save of the same folder to end.
    std::chrono::milliseconds saveLock{5000};
    // How long the QR step waits for its turn on tmp while another copy of the program holds it:
    // that copy's generator may run a minute before it is taken as hung, and its pages follow.
    std::chrono::milliseconds tmpTurn{90000};
};

// What the disk does with a save's bytes, and the waits for other copies of the program, given
// when it is made. The program uses this one with the waits above; tests put in their own (a disk
// that fills up or a kill half-way through a save, shorter waits).
class Disk {
public:
    explicit Disk(DiskWaits waits = {}) : waits_(waits) {}
    virtual ~Disk() = default;
    // Writes every byte to an open file: 0, or the error number of the write that failed.
    virtual int write(int fd, const char* data, qint64 size) const;
    const DiskWaits& waits() const { return waits_; }
    std::chrono::milliseconds saveLockWait() const { return waits_.saveLock; }
    std::chrono::milliseconds tmpTurnWait() const { return waits_.tmpTurn; }

private:
    DiskWaits waits_;
};

// The files the program sees. Names written the workstation's way ("tmp\qr.xml", "C:\qmx.ini")
// are accepted: "\" separates folders, relative names start at the program folder, and a drive
// path lands in a folder of drives under the program folder. Names are found without regard to
// letter case, an exact match preferred, so no second file differing only in case is ever made;
// files the program makes from data are found by their exact name only (resolveMade).
class FileSystem {
public:
    explicit FileSystem(QString programFolder, QString drivesFolder = {},
                        std::shared_ptr<const Disk> disk = std::make_shared<const Disk>());

    // The program folder, without a trailing separator.
    const QString& programFolder() const { return programFolder_; }
    // Where "C:\..." and other drive paths are kept: <drives folder>/c/...
    const QString& drivesFolder() const { return drivesFolder_; }

    // folder + separator (only when the folder does not end in one) + name.
    static QString join(const QString& folder, const QString& name);

    // The real path that a name stands for; parts that do not exist yet keep their spelling.
    QString resolve(const QString& path) const;
    // A file the program makes from data (a QR image named after its code): its folder found as
    // resolve finds it, its own name exactly as given, so "LOTE7A.jpg" never stands for
    // "lote7a.jpg". The name holds no separator.
    QString resolveMade(const QString& folder, const QString& name) const;

    bool fileExists(const QString& path) const;
    bool folderExists(const QString& path) const;
    bool createFolder(const QString& path) const;
    bool deleteFile(const QString& path) const;

    // Names of the files in a folder whose text (nameText) matches a pattern of "*" and "?"
    // (letter case ignored), sorted by that text. Matched here, never by a shell.
    QStringList list(const QString& folder, const QString& pattern) const;
    static bool matches(const QString& name, const QString& pattern);

    // A name as the system gives it. One in UTF-8 is its text; any other (a name copied from a
    // Windows share in its code page) keeps each byte above ASCII as a lone surrogate
    // U+DC80..U+DCFF, so the file opens by the very bytes it was listed with.
    static QString decodeName(const QByteArray& raw);
    static QByteArray encodeName(const QString& name);
    // The text of such a name as the workstation reads it: the bytes of one that is not UTF-8 in
    // Windows-1252; any other name as it is.
    static QString nameText(const QString& name);

    // Every file call of the program reaches the system through encodeName: Qt's own file names
    // spell a name that is not UTF-8 otherwise, so a listed name would name another file. These
    // take a real path (one resolve gave); links are followed.
    static bool isThere(const QString& realPath);
    static bool isFile(const QString& realPath);  // a plain file
    static bool isFolder(const QString& realPath);
    // The folder part of a path, as text.
    static QString folderOf(const QString& realPath);
    // Makes a folder and every folder missing above it; true when it is there afterwards. Nothing
    // is made on a path through another user's link (createFolder likewise).
    static bool makeFolders(const QString& realPath);
    // The bytes of a file; nothing when it is a folder or cannot be read whole.
    static std::optional<QByteArray> readFile(const QString& realPath);

    std::optional<QByteArray> readBytes(const QString& path) const;
    // At most limit bytes: a larger file is known from its size and not read at all. size, when
    // given, gets the size of the plain file found (-1 when none was).
    std::optional<QByteArray> readBytes(const QString& path, qint64 limit, qint64* size = nullptr) const;
    // Text lines in Windows-1252; a line ends at CR LF, CR or LF.
    std::optional<QStringList> readLines(const QString& path) const;
    // The lines of a text by the same rule; an empty last line is no line.
    static QStringList splitLines(const QString& text);
    // Calls line(view) for each of those lines without copying them; line answers false to stop.
    template <class F>
    static void forEachLine(QStringView text, F&& line);
    // Writes through a temporary file beside the file and a rename, after every write, the flush
    // to the disk and the close succeeded: readers see the old file or the new one, and a failed
    // write leaves the old one as it was and no temporary file behind.
    [[nodiscard]] WriteResult writeBytes(const QString& path, const QByteArray& bytes) const;
    // Removes the temporary files that a save killed half-way left in a folder; those of saves
    // still running (in another copy of the program sharing the folder) stay.
    void removeSaveLeftovers(const QString& folder) const;
    // The waits of the disk in use (Disk).
    std::chrono::milliseconds saveLockWait() const { return disk_->saveLockWait(); }
    std::chrono::milliseconds tmpTurnWait() const { return disk_->tmpTurnWait(); }
    // The reason text for an error number of the system.
    static QString reasonOf(int errorNumber);
    // What a user refused a folder can do about it, as far as the folder's group tells.
    struct FolderGroup {
        QString folder;
        QString group;
        QString user;
        bool groupMayWrite = false;  // the folder's mode lets its group write
        bool processInGroup = false;  // this process has the group
        bool userListed = false;  // the system's group file names the user in it
    };
    // Empty when the group is of no help (this process has it, or it may not write); otherwise a
    // sentence saying that an administrator adds the user to the group, or, when that is done,
    // that the user logs in again.
    static QString groupRemedy(const FolderGroup& facts);
    // groupRemedy of a folder on the disk, for this process's user.
    static QString groupRemedyOf(const QString& realFolder);
    // The reason text for an error met writing in a folder: a refusal in a folder of a group the
    // user is not in names the remedy.
    static QString refusalIn(const QString& realFolder, int errorNumber);
    // Writes every byte to an open file, going on after an interrupted or short write: 0, or the
    // error number of the write that failed.
    static int writeAll(int fd, const char* data, qint64 size);

    // Removes the plain files lying directly in a folder whose names match pattern (letter case
    // ignored): nothing in a folder reached through another user's link, no link, no folder
    // (the rule for links is in platform/trust.h).
    void removeFiles(const QString& folder, const QString& pattern) const;

    // The disk saves are written through, with its waits; a copy of this FileSystem keeps the one
    // it had when copied.
    const Disk& disk() const { return *disk_; }
    void setDisk(std::shared_ptr<const Disk> disk) { disk_ = std::move(disk); }

private:
    QString programFolder_;
    QString drivesFolder_;
    std::shared_ptr<const Disk> disk_;
};

template <class F>
void FileSystem::forEachLine(QStringView text, F&& line)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (!line(text.sliced(start, end - start)))
            return;
        if (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}
