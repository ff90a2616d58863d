#include "tests/common/fakejava.h"

#include "platform/filesystem.h"
#include "tests/common/testworkstation.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

FakeJava::FakeJava(const QString& body)
{
    writeFixtureJpeg(dir_.path() + QStringLiteral("/fixture.jpg"));
    const QString script = QStringLiteral(
                               "#!/bin/sh\n"
                               "printf '%s %s\\n' \"$PWD\" \"$*\" >> '%1/calls'\n"
                               "FIXTURE='%1/fixture.jpg'\n"
                               // The request is in Windows-1252; the real generator names its
                               // images in UTF-8, the locale the program starts it in. It reads
                               // the request with an XML parser, so "&amp;", "&lt;", "&#8364;"...
                               // name their characters.
                               "CODES=$(LC_ALL=C grep -o '<codigo>[^<]*</codigo>' tmp/qr.xml | LC_ALL=C sed "
                               "'s/<[^>]*>//g' | iconv -f WINDOWS-1252 -t UTF-8 | perl -CS -pe "
                               "'s/&lt;/</g; s/&gt;/>/g; s/&quot;/\"/g; s/&apos;/\\x27/g; s/&#(\\d+);/chr($1)/ge; "
                               "s/&#x([0-9a-fA-F]+);/chr(hex($1))/ge; s/&amp;/&/g')\n")
                               .arg(dir_.path()) +
                           body + u'\n';
    QFile f(dir_.path() + QStringLiteral("/java"));
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList FakeJava::calls() const
{
    QFile f(dir_.path() + QStringLiteral("/calls"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QString FakeJava::writesAll()
{
    return QStringLiteral("echo \"$CODES\" | while read -r c; do [ -n \"$c\" ] && cp \"$FIXTURE\" \"tmp/$c.jpg\"; done");
}

QString FakeJava::writesAllBut(const QStringList& codes)
{
    QString skip;
    for (const QString& c : codes)
        skip += QStringLiteral("[ \"$c\" = '%1' ] && continue; ").arg(c);
    return QStringLiteral("echo \"$CODES\" | while read -r c; do %1[ -n \"$c\" ] && cp \"$FIXTURE\" \"tmp/$c.jpg\"; done")
        .arg(skip);
}

QString FakeJava::writesOnly(const QStringList& codes)
{
    QString out;
    for (const QString& c : codes)
        out += QStringLiteral("cp \"$FIXTURE\" 'tmp/%1.jpg'\n").arg(c);
    return out;
}

void writeFixtureJpeg(const QString& path)
{
    QImage image(40, 40, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 20; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    image.save(path, "JPEG");
}

QString programScratchTemplate()
{
    // The build folder, unless a folder on its way is open to others (a checkout made with umask
    // 002): then the session's own runtime folder, or the home folder.
    static const QString folder = [] {
        const QString candidates[] = {binaryDir(), qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::homePath()};
        for (const QString& candidate : candidates) {
            if (candidate.isEmpty())
                continue;
            const auto doubt = trust::doubtToRun(QDir::cleanPath(candidate));
            if (!doubt || doubt->why == trust::Doubt::Why::NotAFile)  // a folder, which nobody else may change
                return QDir::cleanPath(candidate);
        }
        return binaryDir();
    }();
    return folder + QStringLiteral("/scratch-XXXXXX");
}

QString javaFolder()
{
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    return java.isEmpty() ? QString() : QFileInfo(QFileInfo(java).canonicalFilePath()).path();
}
