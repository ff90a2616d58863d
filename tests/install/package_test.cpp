// The Debian package made from this build (packaging/make-deb.sh): named with the program's
// version, declaring what the program needs at run time, passed by lintian, carrying the guides
// the manual page names, and its program, unpacked as dpkg puts it, started by the menu entry's
// command on an operator's own folder that its first start lays out from the package, printing
// the demo in a real X session.
#include "tests/install/installed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kProgram = QStringLiteral("/usr/libexec/etiquetas");  // the executable's folder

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
                                "fonts-crosextra-carlito"})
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
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/var/lib/etiquetas")))
        << "the package makes a folder that every operator would share";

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
    }
    // Read on a workstation, the installed guides link and show only what is installed beside
    // them, and speak of no folder of the source.
    for (const QString& guide : QDir(doc).entryList({QStringLiteral("*.md")}, QDir::Files)) {
        const QString text = readText(doc + guide);
        const QRegularExpression link(QStringLiteral("\\]\\(([^)#\\s]+)[^)]*\\)"));
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString named = m.next().captured(1);
            if (named.contains(QStringLiteral("://")))
                continue;
            EXPECT_TRUE(QFileInfo::exists(doc + named)) << guide.toStdString() << " links to " << named.toStdString()
                                                        << ", which is not installed";
        }
        if (guide != QStringLiteral("installation.md")) {  // which tells how to install from the source too
            EXPECT_FALSE(text.contains(QStringLiteral("build/programa"))) << guide.toStdString();
        }
    }

    // The menu entry's icon at the sizes menus ask for.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(root + QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/etiquetas.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/etiquetas.svg")).isFile());

    // The workstation's settings name Debian's java and no orders folder: each operator's own.
    const QString templateFolder = root + QStringLiteral("/usr/share/etiquetas/programa");
    const QString defaults = root + QStringLiteral("/etc/etiquetas/Pendrova.ini");
    const QString settings = readText(defaults);
    EXPECT_TRUE(settings.contains(QStringLiteral("\r\nPath=\r\n"))) << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral("\r\nJava=/usr/bin\r\n"))) << settings.toStdString();
    EXPECT_FALSE(QFileInfo::exists(templateFolder + QStringLiteral("/Pendrova.ini"))) << "two sources of settings";
    ASSERT_EQ(installed::runCommand(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("dpkg-deb --ctrl-tarfile \"$1\" | tar -xO ./conffiles"),
                                     QStringLiteral("sh"), deb},
                                    &output),
              0)
        << output.toStdString();
    EXPECT_EQ(output.trimmed().toStdString(), "/etc/etiquetas/Pendrova.ini") << "the workstation's settings are a conffile";

    // The menu entry's command is the package's launcher, which starts the executable on the
    // operator's own folder; within the unpacked tree, with the places it names taken there,
    // for an operator whose data folder is the test's.
    const QString command = installed::execOf(root + QStringLiteral("/usr/share/applications/etiquetas.desktop"));
    ASSERT_EQ(command.toStdString(), "/usr/bin/etiquetas");
    QString launcher = readText(root + command);
    ASSERT_TRUE(launcher.startsWith(QStringLiteral("#!/bin/sh\n"))) << launcher.toStdString();
    for (const char* place : {"/usr/libexec/etiquetas/etiquetas ", "/usr/share/etiquetas/programa ", "/etc/etiquetas/Pendrova.ini ",
                              "/var/lib/etiquetas ", "/usr/lib/etiquetas "}) {
        ASSERT_TRUE(launcher.contains(u' ' + QLatin1String(place)) || launcher.contains(u'\n' + QLatin1String(place)))
            << place << " in " << launcher.toStdString();
        launcher.replace(u' ' + QLatin1String(place), u' ' + root + QLatin1String(place));
        launcher.replace(u'\n' + QLatin1String(place), u'\n' + root + QLatin1String(place));
    }
    const QString data = work.filePath(QStringLiteral("home/.local/share"));
    launcher.replace(QStringLiteral("\nexec "), QStringLiteral("\nXDG_DATA_HOME='%1'; export XDG_DATA_HOME\nexec ").arg(data));
    const QString unpackedLauncher = work.filePath(QStringLiteral("etiquetas"));
    QFile launcherFile(unpackedLauncher);
    ASSERT_TRUE(launcherFile.open(QIODevice::WriteOnly));
    launcherFile.write(launcher.toUtf8());
    launcherFile.close();
    ASSERT_TRUE(launcherFile.setPermissions(launcherFile.permissions() | QFileDevice::ExeOwner));
    const QString folder = data + QStringLiteral("/etiquetas");
    installed::printTheDemo(unpackedLauncher, folder);

    // The first start made the folder the operator's alone, with the demo orders and the
    // workstation's settings naming it as the orders folder.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(installed::settingsText(folder).contains(QStringLiteral("\r\nPath=") + folder + QStringLiteral("\r\n")))
        << installed::settingsText(folder).toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/PEDIDO 1400050832 FRENTE.txt")));
}
