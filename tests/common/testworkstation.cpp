/*
 * Builds a workstation over a fresh temporary folder and gives tests helpers to write, read and
 * check files under its program folder. Members are built in declaration order, so the temporary
 * folder exists before the FileSystem that uses its path, and the Workstation binds the members
 * declared above it. Files are written through Qt, except writeRawName, which goes by raw bytes.
 * The destructor removes every entry by its bytes before the members, the temporary folder among
 * them, are destroyed.
 */
#include "tests/common/testworkstation.h"

#include "platform/codepage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt cannot remove what it cannot spell (a name in Windows-1252): the contents go by their bytes.
void removeContents(const QByteArray& folder)
{
    // A folder that cannot be opened is left as it is, without an error.
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    // Names are collected and the stream is closed before anything is removed, so no entry is
    // deleted while readdir still walks the folder.
    QList<QByteArray> names;
    while (const dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names << QByteArray(e->d_name);
    ::closedir(dir);
    for (const QByteArray& name : names) {
        const QByteArray path = folder + '/' + name;
        struct stat st;
        // lstat, not stat: a link to a folder is unlinked rather than followed into.
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            // The folder is emptied first because rmdir only removes an empty folder.
            removeContents(path);
            ::rmdir(path.constData());
        } else {
            ::unlink(path.constData());
        }
    }
}

}  // namespace

TestWorkstation::TestWorkstation(const QStringList& printerNames, int defaultPrinter, DiskWaits waits)
    : files(dir.path(), {}, std::make_shared<const Disk>(waits)),
      profile(files),
      printers(printerNames, defaultPrinter),
      ws{files, profile, printers, messages, screen}
{
}

TestWorkstation::~TestWorkstation() { removeContents(FileSystem::encodeName(dir.path())); }

// The text goes out as Windows-1252 bytes.
void TestWorkstation::write(const QString& name, const QString& text) const { writeBytes(name, cp1252::encode(text)); }

bool TestWorkstation::copyDemoFolder() const
{
    const QString demo = sourceDir() + QStringLiteral("/demo");
    // Files only, through every subfolder; the relative path keeps the subfolders in the copy.
    QDirIterator it(demo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        QFile file(from);
        // Stops at the first unreadable file, and whatever was already copied stays.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        writeBytes(QDir(demo).relativeFilePath(from), file.readAll());
    }
    return true;
}

void TestWorkstation::writeBytes(const QString& name, const QByteArray& bytes) const
{
    const QString p = path(name);
    // Makes the parent folders of a nested name such as "a/b.txt"; a file that will not open is
    // skipped without a report.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

bool TestWorkstation::writeRawName(const QByteArray& name, const QByteArray& bytes) const
{
    // The name is joined as bytes, never through QString, so bytes that are not valid UTF-8 reach
    // the file system unchanged.
    const QByteArray p = QFile::encodeName(folder()) + '/' + name;
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The descriptor is closed even after a short write; a short write or a failed close gives
    // false.
    return ::close(fd) == 0 && written;
}

QByteArray TestWorkstation::readBytes(const QString& name) const
{
    QFile f(path(name));
    // A missing file reads as an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestWorkstation::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

// Both macros must be defined when this file is compiled.
QString sourceDir() { return QStringLiteral(ETIQUETAS_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(ETIQUETAS_BINARY_DIR); }

QString builtQrlumoJar() { return binaryDir() + QStringLiteral("/programa/qrlumo.jar"); }
