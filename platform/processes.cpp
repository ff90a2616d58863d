#include "platform/processes.h"

#include "platform/besidethewindow.h"
#include "platform/filesystem.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <map>
#include <vector>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

// The system's own steps are waited for, never without end: a program's start (Qt's default),
// a line for the watch, a killed program's end.
constexpr int kStartWaitMs = 30000;
constexpr int kSystemStepWaitMs = 5000;

#ifdef Q_OS_UNIX
// A shell that outlives this program and ends, when this program has ended, the process groups of
// the programs it left running. It reads "+group" for each program started and "-group" for each
// ended; its input's end, which comes when this program ends however it ends (the system closes
// the pipe then, kill -9 included), is the moment. Signals meant for this program's own process
// group (a terminal's Ctrl+C) do not end it first.
const QString kWatch = QStringLiteral(
    "trap '' HUP INT QUIT TERM\n"
    "groups=' '\n"
    "while read -r line; do\n"
    "  case $line in\n"
    "    +*) groups=\"$groups${line#+} \" ;;\n"
    "    -*) id=${line#-}\n"
    "        case $groups in *\" $id \"*) groups=\"${groups%%\" $id \"*} ${groups#*\" $id \"}\" ;; esac ;;\n"
    "  esac\n"
    "done\n"
    "for group in $groups; do kill -9 -\"$group\" 2>/dev/null; done\n");
#endif

}  // namespace

struct QtProcesses::Running {
    std::map<Id, std::unique_ptr<QProcess>> byId;
    // Started with the first program; none where no shell could be started.
    std::unique_ptr<QProcess> watch;

    // Tells the watch a line; false when it cannot be told.
    bool tellWatch(const QByteArray& line)
    {
        if (!watch || watch->state() != QProcess::Running)
            return false;
        watch->write(line + '\n');
        return watch->waitForBytesWritten(kSystemStepWaitMs);
    }

    void startWatch()
    {
#ifdef Q_OS_UNIX
        if (watch)
            return;
        watch = std::make_unique<QProcess>();
        watch->setProgram(QStringLiteral("/bin/sh"));
        watch->setArguments({QStringLiteral("-c"), kWatch});
        watch->setStandardOutputFile(QProcess::nullDevice());
        watch->setStandardErrorFile(QProcess::nullDevice());
        // A group of its own too: what is sent to this program's group does not reach it.
        watch->setChildProcessModifier([] { ::setpgid(0, 0); });
        watch->start();
        if (!watch->waitForStarted(kStartWaitMs))
            watch.reset();
#endif
    }
};

QtProcesses::QtProcesses() : running_(std::make_unique<Running>()) {}

QtProcesses::~QtProcesses()
{
    std::vector<Id> ids;
    for (const auto& entry : running_->byId)
        ids.push_back(entry.first);
    for (Id id : ids)
        end(id);
    if (QProcess* watch = running_->watch.get()) {
        // Nothing is left for it to end: its input ends, and so does it.
        watch->closeWriteChannel();
        if (!watch->waitForFinished(kSystemStepWaitMs))
            watch->kill();
        watch->waitForFinished(kSystemStepWaitMs);
    }
}

std::optional<Processes::Id> QtProcesses::start(const QString& program, const QStringList& arguments,
                                                const QString& workingFolder)
{
    // What another user may change is never run as this user, whoever asks (see FileSystem).
    if (trust::doubtToRun(program))
        return std::nullopt;
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(workingFolder);
    // Nobody reads the output, so a chatty child must never block on a full pipe.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // File names pass between us and the child in UTF-8, in a locale every machine has: a child
    // started from a plain "C" locale, or from a UTF-8 one the session names but the machine
    // lacks (Java then falls back to ASCII), would spell the image of a code such as "AÇ1" otherwise.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process->setProcessEnvironment(environment);
#ifdef Q_OS_UNIX
    running_->startWatch();
    // A group of its own, so that ending a hung program also ends what it started; and on Linux
    // killed by the system when this program ends. That signal comes when the thread that started
    // it ends, and a program is started and waited for on one thread. The modifier runs between
    // a vfork and the exec, where only system calls are safe.
    process->setChildProcessModifier([starter = ::getpid()] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != starter)  // this program ended before the signal was asked for
            ::_exit(127);
#endif
    });
#endif
    process->start();
    if (!process->waitForStarted(kStartWaitMs))
        return std::nullopt;
    const Id id = process->processId();
    running_->byId[id] = std::move(process);
    running_->tellWatch("+" + QByteArray::number(id));
    return id;
}

Processes::Wait QtProcesses::wait(Id id, std::chrono::milliseconds timeout)
{
    const auto it = running_->byId.find(id);
    if (it == running_->byId.end())
        return Wait::Unknown;
    QProcess& process = *it->second;
    // On the window's thread the process's end arrives through the event loop the wait runs.
    const bool byTheLoop = beside::onWindowThread() && process.thread() == QThread::currentThread();
    const bool ended = process.state() == QProcess::NotRunning ||
                       (byTheLoop ? beside::waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeout)
                                  : process.waitForFinished(static_cast<int>(timeout.count())));
    if (!ended && process.state() != QProcess::NotRunning)
        return Wait::TimedOut;
#ifdef Q_OS_UNIX
    // What the program started and left running ends with it: its group outlives it only
    // through such children. The group's number stays taken while any of them lives.
    ::kill(-static_cast<pid_t>(id), SIGKILL);
#endif
    running_->tellWatch("-" + QByteArray::number(id));
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    running_->byId.erase(it);
    return ok ? Wait::Ended : Wait::Failed;
}

void QtProcesses::end(Id id)
{
    const auto it = running_->byId.find(id);
    if (it == running_->byId.end())
        return;
    QProcess& process = *it->second;
#ifdef Q_OS_UNIX
    // The program and what it started, still running or left behind.
    ::kill(-static_cast<pid_t>(id), SIGKILL);
#endif
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kSystemStepWaitMs);
    }
    running_->tellWatch("-" + QByteArray::number(id));
    running_->byId.erase(it);
}

void QtProcesses::sleep(std::chrono::milliseconds pause)
{
    beside::waitUntil([] { return false; }, pause);
}
