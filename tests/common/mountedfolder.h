#pragma once

#include <QString>
#include <memory>
#include <string>

class FileSystem;

// A small file system of its own (tmpfs) over a folder, for one test: a disk that fills up or
// one that is read-only, for real. Mounting needs root, which this machine and CI have; where it
// is refused, ok() is false and reason() says why.
class MountedFolder {
public:
    // options as mount takes them, such as "size=64k" or "size=64k,ro".
    MountedFolder(const QString& folder, const QString& options);
    ~MountedFolder();
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    bool ok() const { return mounted_; }
    const QString& reason() const { return reason_; }

private:
    QString folder_;
    bool mounted_ = false;
    QString reason_;
};

// A disk of this size under a folder of the program: a tmpfs where mounting is allowed (root);
// elsewhere the file system's writes are bounded to that many bytes (BoundedDisk), so a disk that
// fills up is met by every developer. how() says which ran; the test prints it.
class SizedFolder {
public:
    SizedFolder(const QString& folder, FileSystem& files, int kib);
    ~SizedFolder();
    SizedFolder(const SizedFolder&) = delete;
    SizedFolder& operator=(const SizedFolder&) = delete;

    bool real() const { return mount_ && mount_->ok(); }
    const std::string& how() const { return how_; }

private:
    FileSystem& files_;
    std::unique_ptr<MountedFolder> mount_;
    std::string how_;
};

// A folder of the program in which no file can be made or written, the best way this machine
// allows: a read-only tmpfs where mounting is allowed (root); else the folder's write permission
// taken away (mode 0555), which holds every user but root; else, for a root that may not mount,
// the file system's writes failing with EROFS. reason() is the operator's text for the refusal.
class UnwritableFolder {
public:
    UnwritableFolder(const QString& folder, FileSystem& files);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    enum class Way { ReadOnlyMount, NoWritePermission, SimulatedReadOnly };
    Way way() const { return way_; }
    // What the printer or a save says of the refusal: "o disco só permite leitura" or "permissão negada".
    QString reason() const;
    const std::string& how() const { return how_; }

private:
    QString folder_;
    FileSystem& files_;
    std::unique_ptr<MountedFolder> mount_;
    Way way_ = Way::SimulatedReadOnly;
    std::string how_;
};
