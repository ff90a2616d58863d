/*
 * Gives a test a folder that fills up or refuses writes. Where the tmpfs mount succeeds this is
 * real; where it does not, the program's FileSystem is changed instead. MountedFolder runs mount,
 * and umount when destroyed. SizedFolder and UnwritableFolder try a MountedFolder first; on
 * refusal they bound or fault the shared FileSystem, report which way they took, and undo that
 * change when destroyed.
 */
#include "tests/common/mountedfolder.h"

#include "platform/filesystem.h"
#include "tests/common/testdisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a mount tool; its error text, or empty when it succeeded.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForStarted(10000))
        return program + QStringLiteral(" could not be started");
    p.waitForFinished(30000);
    // Success needs a normal exit with code zero. Otherwise the result is the tool's first output
    // line, or "<program> failed" when it printed nothing.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return {};
    // Its first line: mount goes on with a hint to read the kernel's log.
    const QString out = QString::fromLocal8Bit(p.readAll()).trimmed().section(u'\n', 0, 0);
    return out.isEmpty() ? program + QStringLiteral(" failed") : out;
}

}  // namespace

MountedFolder::MountedFolder(const QString& folder, const QString& options) : folder_(folder)
{
    QDir().mkpath(folder);
    reason_ = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                            options, QStringLiteral("tmpfs"), folder});
    mounted_ = reason_.isEmpty();
}

MountedFolder::~MountedFolder()
{
    // Only a folder this object mounted is unmounted. If the plain umount fails, "umount -l"
    // detaches it lazily.
    if (mounted_ && !run(QStringLiteral("umount"), {folder_}).isEmpty())
        run(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
}

SizedFolder::SizedFolder(const QString& folder, FileSystem& files, int kib) : files_(files)
{
    mount_ = std::make_unique<MountedFolder>(folder, QStringLiteral("size=%1k").arg(kib));
    if (mount_->ok()) {
        how_ = "tmpfs de " + std::to_string(kib) + "k montado em " + folder.toStdString();
    } else {
        // The bound keeps the current disk's waits and allows kib x 1024 bytes, so 64 gives 65536.
        files_.setDisk(std::make_shared<BoundedDisk>(qint64{kib} * 1024, files_.disk().waits()));
        how_ = "sem tmpfs (" + mount_->reason().toStdString() + "): escrita do FileSystem limitada a " +
               std::to_string(kib) + "k";
    }
    reportDisk(how_);
}

SizedFolder::~SizedFolder()
{
    if (!real())
        setWriteFault(files_, std::nullopt);
}

UnwritableFolder::UnwritableFolder(const QString& folder, FileSystem& files) : folder_(folder), files_(files)
{
    mount_ = std::make_unique<MountedFolder>(folder, QStringLiteral("size=1m,ro"));
    if (mount_->ok()) {
        way_ = Way::ReadOnlyMount;
        how_ = "tmpfs somente leitura montado em " + folder.toStdString();
        reportDisk(how_);
        return;
    }
    const std::string refused = "sem tmpfs (" + mount_->reason().toStdString() + ")";
    mount_.reset();
    // The folder's own permission, unless this user writes regardless of it (root).
    const QByteArray path = QFile::encodeName(folder);
    // An exclusive create probes the mode. If it fails with EACCES, the permission holds for this
    // user. If it succeeds (root), the probe is removed and 0755 restored before falling to the
    // simulated fault.
    if (::chmod(path.constData(), 0555) == 0) {
        const QByteArray probe = path + "/.sonda";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 && errno == EACCES) {
            way_ = Way::NoWritePermission;
            how_ = refused + ": pasta sem permissão de escrita (0555) em " + folder.toStdString();
            reportDisk(how_);
            return;
        }
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
        }
        ::chmod(path.constData(), 0755);
    }
    way_ = Way::SimulatedReadOnly;
    // A write fault carrying EROFS makes the FileSystem's writes fail as a read-only disk's would.
    setWriteFault(files_, TestDisk::WriteFault{0, EROFS, {}});
    how_ = refused + ", e este usuário grava numa pasta 0555: falha simulada na escrita do FileSystem (EROFS)";
    reportDisk(how_);
}

UnwritableFolder::~UnwritableFolder()
{
    // Each way undoes only what it did: the mode for the permission way, the fault for the
    // simulated one. The mount undoes itself.
    if (way_ == Way::NoWritePermission)
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
    if (way_ == Way::SimulatedReadOnly)
        setWriteFault(files_, std::nullopt);
}

QString UnwritableFolder::reason() const
{
    return way_ == Way::NoWritePermission ? QStringLiteral("permissão negada") : QStringLiteral("o disco só permite leitura");
}
