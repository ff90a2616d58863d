// The program itself, started as root on a folder another user can change: it says why and
// touches nothing there: not even the leftovers of a killed save are cleaned. Started by anyone on
// a folder of its own that others may change, it refuses it too.
#include "tests/common/otheruser.h"
#include "tests/common/testworkstation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the program wrote on its error output up to its refusal, whole: the refusal is written out
// before its message box, which waits for an answer; or all it wrote before it ended.
QString refusalSaid(QProcess& program)
{
    QString said;
    QElapsedTimer clock;
    clock.start();
    const auto refused = [&] { return said.contains(QStringLiteral("não usa a pasta")) && said.endsWith(u'\n'); };
    while (!refused() && program.state() == QProcess::Running && clock.elapsed() < 15000) {
        program.waitForReadyRead(200);
        said += QString::fromLocal8Bit(program.readAllStandardError());
    }
    return said + QString::fromLocal8Bit(program.readAllStandardError());
}

TEST(RootRun, RefusesAFolderAnotherUserCanChangeBeforeTouchingIt)
{
    struct Case {
        const char* name;
        bool givenAway;  // else group-writable
    } cases[] = {{"a folder of another user", true}, {"a group-writable folder", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/programa");
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(FileSystem::encodeName(folder).constData(), c.givenAway ? 0755 : 02775);
        // What a killed save leaves: the first thing a start that went on would clean.
        const QString leftover = QStringLiteral("Pendrova.ini.gravando-abc123");
        ASSERT_TRUE(writeOwnFile(folder + u'/' + leftover, "[Config]\r\n"));
        const QString why = c.givenAway ? giveToAnotherUser(folder)
                                        : (::geteuid() == 0 ? QString() : QStringLiteral("the refusal is root's"));
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(binaryDir() + QStringLiteral("/programa/etiquetas"), {QStringLiteral("--pasta"), folder});
        ASSERT_TRUE(program.waitForStarted(10000));
        const QString said = refusalSaid(program);
        const bool stillRunning = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished(10000);

        EXPECT_TRUE(stillRunning) << "the message waits for the operator";
        EXPECT_TRUE(said.startsWith(QStringLiteral("O programa foi aberto como administrador (root) e não usa a pasta ") + folder))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.givenAway ? QStringLiteral("nobody") : QStringLiteral("2775"))) << said.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{leftover});
    }
}

// Any run, not only root's (as root the test runs it as the user nobody): the operator's own folder
// that others may write is refused before the first start lays anything out there.
TEST(AnyRun, RefusesItsOwnFolderWhenOthersMayChangeIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(FileSystem::encodeName(dir.path()).constData(), 0755);
    const QString data = dir.path() + QStringLiteral("/dados");
    const QString folder = data + QStringLiteral("/etiquetas");
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(FileSystem::encodeName(folder).constData(), 0777);
    QStringList command{binaryDir() + QStringLiteral("/programa/etiquetas"), QStringLiteral("--pasta-pessoal")};
    if (::geteuid() == 0) {
        for (const QString& f : {data, folder})
            ASSERT_EQ(::chown(FileSystem::encodeName(f).constData(), 65534, 65534), 0);
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} +
                  command;
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    program.setProcessEnvironment(env);
    program.start(command.takeFirst(), command);
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString said = refusalSaid(program);
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(said.contains(QStringLiteral("O programa não usa a pasta ") + folder + QStringLiteral(", que seria a sua")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("0777"))) << said.toStdString();
    EXPECT_TRUE(QDir(folder).isEmpty()) << "the first start went on";
}

}  // namespace
