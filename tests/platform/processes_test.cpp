#include "platform/processes.h"
#include "tests/common/fakejava.h"
#include "tests/common/processended.h"
#include "tests/common/testworkstation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// A shell script to start, in a folder only the runner may change (processes refuse others).
struct Script {
    explicit Script(const QString& body)
    {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("#!/bin/sh\n") + body + u'\n').toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return dir.path() + QStringLiteral("/run.sh"); }
    QTemporaryDir dir{programScratchTemplate()};
};

// Runs a small script in the program folder and answers what it wrote into "out.txt".
QString runScript(TestWorkstation& t, const QString& body)
{
    const Script script(body);
    QtProcesses processes;
    const auto id = processes.start(script.path(), {QStringLiteral("um"), QStringLiteral("dois três")}, t.folder());
    EXPECT_TRUE(id.has_value());
    if (!id)
        return {};
    EXPECT_EQ(processes.wait(*id, 30s), Processes::Wait::Ended);
    return QString::fromUtf8(t.readBytes(QStringLiteral("out.txt"))).trimmed();
}

}  // namespace

TEST(QtProcessesTest, ArgumentsAndWorkingFolderReachTheProgramAsGiven)
{
    TestWorkstation t;
    EXPECT_EQ(runScript(t, QStringLiteral("printf '%s|%s|%s' \"$1\" \"$2\" \"$(pwd)\" > out.txt")),
              QStringLiteral("um|dois três|") + t.folder());
}

// Also where the session names a UTF-8 locale the machine lacks (a fresh workstation): the
// child's C library then falls back to ASCII, and Java spells "AÇ1" as "A?1".
TEST(QtProcessesTest, TheChildNamesFilesInUtf8WhateverOurLocale)
{
    const char* const names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    QByteArray before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = qgetenv(names[i]);
    const struct {
        const char* name;
        const char* lcAll;
        const char* lang;
    } cases[] = {
        {"plain C", "C", ""},
        {"a UTF-8 locale not installed, by LANG", "", "pt_BR.UTF-8"},
        {"a UTF-8 locale not installed, by LC_ALL", "xx_YY.UTF-8", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorkstation t;
        qputenv("LC_ALL", c.lcAll);
        qunsetenv("LC_CTYPE");
        qputenv("LANG", c.lang);
        EXPECT_EQ(runScript(t, QStringLiteral("locale charmap > out.txt 2>/dev/null")), QStringLiteral("UTF-8"));
    }
    for (int i = 0; i < 3; ++i)
        if (before[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], before[i]);
}

TEST(QtProcessesTest, WhatAProgramLeavesRunningEndsWithIt)
{
    TestWorkstation t;
    const Script script(QStringLiteral("sleep 300 &\necho $! > child.pid\nexit 0"));
    QtProcesses processes;
    const auto id = processes.start(script.path(), {}, t.folder());
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(processes.wait(*id, 30s), Processes::Wait::Ended);
    const pid_t child = t.readBytes(QStringLiteral("child.pid")).trimmed().toInt();
    ASSERT_GT(child, 0);
    const bool gone = processEnded(child);
    if (!gone)
        ::kill(child, SIGKILL);
    EXPECT_TRUE(gone) << "the program's own child outlived it";
}

TEST(QtProcessesTest, OnlyASuccessStatusIsAnEndWithoutFailure)
{
    const struct {
        const char* name;
        const char* body;
        Processes::Wait want;
    } cases[] = {
        {"exit 0", "exit 0", Processes::Wait::Ended},
        {"exit 1", "exit 1", Processes::Wait::Failed},
        {"exit 255", "exit 255", Processes::Wait::Failed},
        {"killed by a signal", "kill -9 $$", Processes::Wait::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorkstation t;
        const Script script(QString::fromLatin1(c.body));
        QtProcesses processes;
        const auto id = processes.start(script.path(), {}, t.folder());
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(processes.wait(*id, 30s), c.want);
        EXPECT_EQ(processes.wait(*id, 30s), Processes::Wait::Unknown) << "an ended process is forgotten";
    }
}

// A program in a folder others may write, or one of another user, is not started at all: it
// could be anyone's by the time it runs.
TEST(QtProcessesTest, AProgramOthersMayChangeIsNotStarted)
{
    TestWorkstation t;
    const Script script(QStringLiteral("echo ran > out.txt"));
    ASSERT_EQ(::chmod(FileSystem::encodeName(script.dir.path()).constData(), 0775), 0);
    QtProcesses processes;
    EXPECT_FALSE(processes.start(script.path(), {}, t.folder()));
    ASSERT_EQ(::chmod(FileSystem::encodeName(script.dir.path()).constData(), 0700), 0);
    // The same script once only its runner may change it: it runs.
    const auto id = processes.start(script.path(), {}, t.folder());
    ASSERT_TRUE(id);
    EXPECT_EQ(processes.wait(*id, 30s), Processes::Wait::Ended);
    EXPECT_EQ(t.readBytes(QStringLiteral("out.txt")), QByteArray("ran\n"));
}
