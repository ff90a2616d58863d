// The Debian package made from this build (packaging/make-deb.sh): named with the program's
// version, declaring what the program needs at run time, passed by lintian, carrying the guides
// the manual page names, and its program, unpacked as dpkg puts it and its folder laid out from
// the package's template as the postinst does, printing the demo from the menu entry's command in
// a real X session.
#include "tests/install/installed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral("/var/lib/etiquetas");  // the program folder, as installed
const QString kProgram = QStringLiteral("/usr/lib/etiquetas");  // the executable's folder

// Copies what a template folder holds into a folder, as the package's postinst does at install.
bool copyTemplate(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() ? !copyTemplate(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

TEST(Package, PassesLintianAndItsUnpackedProgramPrintsTheDemo)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QString output;
    ASSERT_EQ(installed::runCommand(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, &output), 0);
    const QString deb = work.filePath(QStringLiteral("etiquetas_%1_%2.deb")
                                          .arg(QStringLiteral(ETIQUETAS_VERSION), output.trimmed()));
    ASSERT_EQ(installed::runCommand(
                  QStringLiteral("env"),
                  {QStringLiteral("CMAKE=" ETIQUETAS_CMAKE_COMMAND), QStringLiteral("bash"),
                   QStringLiteral(ETIQUETAS_SOURCE_DIR "/packaging/make-deb.sh"), QStringLiteral(ETIQUETAS_BINARY_DIR),
                   work.path()},
                  &output),
              0)
        << output.toStdString();
    ASSERT_EQ(output.trimmed().toStdString(), deb.toStdString());

    // What an operator's workstation must get with it, for apt to bring in.
    ASSERT_EQ(installed::runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")},
                                    &output),
              0)
        << output.toStdString();
    QStringList depends;
    for (const QString& dependency : output.split(u',')) {
        for (const QString& alternative : dependency.split(u'|'))
            depends << alternative.trimmed().section(u' ', 0, 0);
    }
    for (const char* package : {"libqt6widgets6", "libqt6gui6", "qt6-translations-l10n", "libcups2",
                                "default-jre-headless", "libzxing-core-java", "fonts-liberation",
                                "fonts-crosextra-carlito", "adduser"})
        EXPECT_TRUE(depends.contains(QLatin1String(package))) << package << " is not in: " << output.toStdString();

    // lintian finds no error, and every warning it gives is one the development guide's section on
    // the package explains.
    const int lintian = installed::runCommand(
        QStringLiteral("lintian"), {QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb}, &output, 600000);
    ASSERT_NE(lintian, -1) << "lintian did not run (apt-get install lintian): " << output.toStdString();
    const QString guide = readText(QStringLiteral(ETIQUETAS_SOURCE_DIR "/docs/development.md"))
                              .section(QStringLiteral("\n### The Debian package\n"), 1)
                              .section(QStringLiteral("\n#"), 0, 0);
    ASSERT_FALSE(guide.isEmpty()) << "no section \"The Debian package\" in docs/development.md";
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("E: "))) << line.toStdString();
        const QString tag = QRegularExpression(QStringLiteral("^W: [^:]+: (\\S+)")).match(line).captured(1);
        EXPECT_TRUE(tag.isEmpty() || guide.contains(u'`' + tag + u'`'))
            << "a lintian warning the development guide does not explain: " << line.toStdString();
    }
    EXPECT_EQ(lintian, 0) << output.toStdString();

    // Unpacked as dpkg puts it in place.
    const QString root = work.filePath(QStringLiteral("root"));
    ASSERT_EQ(installed::runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root}, &output), 0)
        << output.toStdString();
    const QString folder = root + kFolder;
    const QString executable = root + kProgram + QStringLiteral("/etiquetas");
    ASSERT_TRUE(QFileInfo(executable).isExecutable());
    ASSERT_EQ(installed::runCommand(QStringLiteral("readelf"), {QStringLiteral("-S"), QStringLiteral("-W"), executable},
                                    &output),
              0)
        << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral(".debug_")) || output.contains(QStringLiteral(".symtab")))
        << "the executable carries its symbols: " << output.toStdString();
    EXPECT_TRUE(QFileInfo(root + kProgram + QStringLiteral("/qrlumo.jar")).isFile())
        << "the QR generator's link leads nowhere";
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "the package has no folder for the operators";
    EXPECT_TRUE(QDir(folder).isEmpty()) << "the package puts files of its own into the operators' folder";

    // The guides, which the manual page names, and the pictures they show.
    const QString doc = root + QStringLiteral("/usr/share/doc/etiquetas/");
    ASSERT_EQ(installed::runCommand(QStringLiteral("zcat"), {root + QStringLiteral("/usr/share/man/man1/etiquetas.1.gz")},
                                    &output),
              0)
        << output.toStdString();
    output.remove(u'\\');  // the page's escapes, as in "operator\-guide"
    for (const char* guide : {"operator-guide.md", "installation.md"}) {
        const QString text = readText(doc + QLatin1String(guide));
        EXPECT_FALSE(text.isEmpty()) << guide << " is not in " << doc.toStdString();
        EXPECT_TRUE(output.simplified().contains(QStringLiteral("/usr/share/doc/etiquetas/") + QLatin1String(guide)))
            << "the manual page does not name " << guide << ": " << output.toStdString();
        const QRegularExpression picture(QStringLiteral("\\]\\((images/[^)]+)\\)"));
        for (auto m = picture.globalMatch(text); m.hasNext();) {
            const QString named = m.next().captured(1);
            EXPECT_TRUE(QFileInfo(doc + named).isFile()) << guide << " shows " << named.toStdString() << ", not installed";
        }
    }

    // The menu entry's icon at the sizes menus ask for.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(root + QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/etiquetas.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/etiquetas.svg")).isFile());

    // The template's settings name the operators' folder and Debian's java.
    const QString templateFolder = root + QStringLiteral("/usr/share/etiquetas/programa");
    const QString settings = readText(templateFolder + QStringLiteral("/Pendrova.ini"));
    EXPECT_TRUE(settings.contains(QStringLiteral("\r\nPath=") + kFolder + QStringLiteral("\r\n"))) << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral("\r\nJava=/usr/bin\r\n"))) << settings.toStdString();

    // The program folder laid out, with the orders folder this unpacked one.
    ASSERT_TRUE(copyTemplate(templateFolder, folder));
    QFile ini(folder + QStringLiteral("/Pendrova.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString unpacked = settings;
    unpacked.replace(QStringLiteral("\r\nPath=") + kFolder, QStringLiteral("\r\nPath=") + folder);
    ini.write(unpacked.toLatin1());
    ini.close();

    // The menu entry's command is the package's launcher, which starts the executable on the
    // operators' folder; within the unpacked tree, with its two folders taken there.
    const QString command = installed::execOf(root + QStringLiteral("/usr/share/applications/etiquetas.desktop"));
    ASSERT_EQ(command.toStdString(), "/usr/bin/etiquetas");
    QString launcher = readText(root + command);
    ASSERT_TRUE(launcher.startsWith(QStringLiteral("#!/bin/sh\n"))) << launcher.toStdString();
    ASSERT_TRUE(launcher.contains(kProgram + QStringLiteral("/etiquetas ")) && launcher.contains(kFolder))
        << launcher.toStdString();
    launcher.replace(kProgram + QStringLiteral("/etiquetas "), executable + u' ');
    launcher.replace(kFolder, folder);
    const QString unpackedLauncher = work.filePath(QStringLiteral("etiquetas"));
    QFile launcherFile(unpackedLauncher);
    ASSERT_TRUE(launcherFile.open(QIODevice::WriteOnly));
    launcherFile.write(launcher.toUtf8());
    launcherFile.close();
    ASSERT_TRUE(launcherFile.setPermissions(launcherFile.permissions() | QFileDevice::ExeOwner));
    installed::printTheDemo(unpackedLauncher, folder);
}
