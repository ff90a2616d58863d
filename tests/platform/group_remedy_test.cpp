// A save or a PDF refused in a folder that belongs to a group the user is not in says what the remedy is:
// an administrator adds the user to that group (or, when that is done, the user logs in again).
#include "platform/filesystem.h"
#include "platform/qtprinter.h"
#include "tests/common/testworkstation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(GroupRemedyTest, NamesTheGroupOnlyWhereJoiningItWouldHelp)
{
    using Facts = FileSystem::FolderGroup;
    const QString folder = QStringLiteral("/var/lib/etiquetas");
    struct Case {
        const char* what;
        Facts facts;
        QString remedy;
    };
    const Case cases[] = {
        {"not in the group",
         {folder, QStringLiteral("etiquetas"), QStringLiteral("maria"), true, false, false},
         QStringLiteral("A pasta /var/lib/etiquetas é do grupo etiquetas, do qual o usuário maria não faz parte: um "
                        "administrador deve incluí-lo nesse grupo (adduser maria etiquetas), e o usuário, sair da "
                        "sessão e entrar de novo")},
        {"added, not logged in again",
         {folder, QStringLiteral("etiquetas"), QStringLiteral("maria"), true, false, true},
         QStringLiteral("O usuário maria já foi incluído no grupo etiquetas, dono da pasta /var/lib/etiquetas, mas isso "
                        "só vale depois que ele sai da sessão e entra de novo")},
        {"in the group already: something else refuses",
         {folder, QStringLiteral("etiquetas"), QStringLiteral("maria"), true, true, true},
         QString()},
        {"a group that may not write either",
         {folder, QStringLiteral("root"), QStringLiteral("maria"), false, false, false},
         QString()},
        {"no name for the group", {folder, QString(), QStringLiteral("maria"), true, false, false}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystem::groupRemedy(c.facts).toStdString(), c.remedy.toStdString()) << c.what;
}

// A folder of this user's own group: the group is not what refuses, so no remedy names it.
TEST(GroupRemedyTest, AFolderOfTheUsersOwnGroupNamesNoRemedy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 02775), 0);
    EXPECT_EQ(FileSystem::groupRemedyOf(dir.path()).toStdString(), "");
}

// The real refusal: a user who is not in the folder's group (nobody, in a folder of root's group
// that the group may write) saves there; the reason names the group and the remedy. Only root
// can start a process as another user.
TEST(GroupRemedyTest, ASaveRefusedInAGroupsFolderNamesTheRemedy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user (nobody); the texts are checked above";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const group* rootGroup = ::getgrgid(0);
    ASSERT_NE(rootGroup, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("etiquetas"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02775), 0);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        const WriteResult result = FileSystem(folder).writeBytes(QStringLiteral("Pendrova.ini"), "[Config]\r\n");
        const QByteArray reason = result.reason.toUtf8();
        if (::write(fds[1], reason.constData(), static_cast<size_t>(reason.size())) != reason.size())
            ::_exit(3);
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const QString user = QString::fromLocal8Bit(nobody->pw_name);
    const QString group = QString::fromLocal8Bit(rootGroup->gr_name);
    EXPECT_EQ(QString::fromUtf8(said).toStdString(),
              QStringLiteral("permissão negada. A pasta %1 é do grupo %2, do qual o usuário %3 não faz parte: um "
                             "administrador deve incluí-lo nesse grupo (adduser %3 %2), e o usuário, sair da sessão e "
                             "entrar de novo")
                  .arg(folder, group, user)
                  .toStdString());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Pendrova.ini")));
}

// The PDF file printer meets the same refusal in "impressos" of root's group, printing as nobody
// (the process's effective user and groups only, put back after): its failure names the remedy.
TEST(GroupRemedyTest, APdfRefusedInAGroupsFolderNamesTheRemedy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to print as another user (nobody); the texts are checked above";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const group* rootGroup = ::getgrgid(0);
    ASSERT_NE(rootGroup, nullptr);
    TestWorkstation t;
    const QString impressos = t.path(QStringLiteral("impressos"));
    ASSERT_TRUE(QDir().mkdir(impressos));
    ASSERT_EQ(::chmod(QFile::encodeName(t.path(QString())).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(impressos).constData(), 02775), 0);

    QtPrinterSystem system{t.files};
    system.makeCurrent(system.count() - 1);
    Printer& p = system.current();
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    ASSERT_EQ(::getgroups(static_cast<int>(groups.size()), groups.data()), static_cast<int>(groups.size()));
    ASSERT_EQ(::setgroups(0, nullptr), 0);
    ASSERT_EQ(::setegid(nobody->pw_gid), 0);
    ASSERT_EQ(::seteuid(nobody->pw_uid), 0);
    p.setCurrentX(10);
    p.setCurrentY(10);
    p.print(QStringLiteral("PAGINA 1"));
    const bool whole = p.endDoc();
    const QString failure = p.failure();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
    ASSERT_EQ(::setgroups(groups.size(), groups.data()), 0);

    EXPECT_FALSE(whole);
    const QString remedy = QStringLiteral("permissão negada. A pasta %1 é do grupo %2, do qual o usuário %3 não faz parte")
                               .arg(QDir(impressos).canonicalPath(), QString::fromLocal8Bit(rootGroup->gr_name),
                                    QString::fromLocal8Bit(nobody->pw_name));
    EXPECT_TRUE(failure.contains(remedy)) << failure.toStdString();
    EXPECT_TRUE(QDir(impressos).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
