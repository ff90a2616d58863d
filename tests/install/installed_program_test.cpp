// The program as an administrator installs it (cmake --install into a prefix of its own) and an
// operator starts it from its desktop entry in a real X session: it finds its program folder
// beside the executable, tells at start-up that no print server runs, prints a demo order to the
// PDF printer and ends; a second installation keeps what the operator's run wrote.
#include "tests/install/installed.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral("lib/etiquetas");  // the program folder, under the prefix

// cmake --install of this build into prefix; its output when it failed.
QString install(const QString& prefix)
{
    QString output;
    if (installed::runCommand(QStringLiteral(ETIQUETAS_CMAKE_COMMAND),
                              {QStringLiteral("--install"), QStringLiteral(ETIQUETAS_BINARY_DIR),
                               QStringLiteral("--prefix"), prefix},
                              &output, 120000) != 0)
        return QStringLiteral("cmake --install failed:\n") + output;
    return {};
}

}  // namespace

TEST(InstalledProgram, StartsFromItsDesktopEntryPrintsTheDemoToPdfAndKeepsItsFilesOverAReinstall)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_EQ(install(prefix.path()).toStdString(), "");
    const QString folder = prefix.filePath(kFolder);

    // The program folder holds what the program reads, and the folders it writes into.
    for (const char* file : {"etiquetas", "qrlumo.jar", "Pendrova.ini", "mervalk.jpg", "orvenna.jpg",
                             "imagens/4501237.jpg", "PEDIDO 1400050831 FRENTE.txt"})
        EXPECT_TRUE(QFileInfo(folder + u'/' + QLatin1String(file)).isFile()) << file;
    for (const char* made : {"tmp", "impressos", "imagens"})
        EXPECT_TRUE(QFileInfo(folder + u'/' + QLatin1String(made)).isDir()) << made;
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/etiquetas")).isExecutable());
    // The settings name this folder as the orders folder and the java found as the Java folder.
    const QString settings = installed::settingsText(folder);
    EXPECT_TRUE(settings.contains(QStringLiteral("\r\nPath=") + folder + QStringLiteral("\r\n"))) << settings.toStdString();
    EXPECT_TRUE(QFileInfo::exists(
        QRegularExpression(QStringLiteral("\r\nJava=([^\r]*)\r\n")).match(settings).captured(1) + QStringLiteral("/java")))
        << settings.toStdString();

    // The desktop entry's command is the launcher in bin, which is the program folder's executable.
    const QString command = installed::execOf(prefix.filePath(QStringLiteral("share/applications/etiquetas.desktop")));
    ASSERT_EQ(command.toStdString(), prefix.filePath(QStringLiteral("bin/etiquetas")).toStdString());
    EXPECT_EQ(QFileInfo(command).canonicalFilePath().toStdString(),
              QFileInfo(folder + QStringLiteral("/etiquetas")).canonicalFilePath().toStdString());

    installed::printTheDemo(command, folder);
    if (HasFatalFailure())
        return;
    const QStringList printed = installed::pdfsIn(folder + QStringLiteral("/impressos"));
    ASSERT_EQ(printed.size(), 1);

    // Installing again replaces the program and keeps the operator's settings and printed files.
    const QString before = installed::settingsText(folder);
    ASSERT_EQ(install(prefix.path()).toStdString(), "");
    EXPECT_EQ(installed::settingsText(folder).toStdString(), before.toStdString());
    EXPECT_EQ(installed::pdfsIn(folder + QStringLiteral("/impressos")), printed);
}
