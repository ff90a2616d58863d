#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QFile>
#include <QString>
#include <QThread>
#include <sys/types.h>

// Whether a process has ended within five seconds. A killed process may stay a zombie until its
// parent collects it, which counts as ended.
inline bool processEnded(pid_t pid)
{
    for (int i = 0; i < 100; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray s = stat.readAll();
        const auto close = s.lastIndexOf(')');
        if (close > 0 && s.mid(close + 2, 1) == "Z")
            return true;
        QThread::msleep(50);
    }
    return false;
}

// The processes of a process group that still run, one "pid name state" each: every process
// /proc lists whose group is the one given, zombies left out (they run nothing, and a parent
// that has died leaves them to a collector that may never come).
inline QStringList runningInGroup(pid_t group)
{
    QStringList left;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        name.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const auto close = s.lastIndexOf(')');
        if (close < 0)
            continue;
        // After the name: state, parent, group.
        const QList<QByteArray> fields = s.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z")
            left << QStringLiteral("%1 %2 %3").arg(name, QString::fromLatin1(s.mid(s.indexOf('(') + 1, close - s.indexOf('(') - 1)),
                                                  QString::fromLatin1(fields[0]));
    }
    return left;
}

// Waits until no process of the group runs, up to 10 s; what still runs then.
inline QStringList groupLeftRunning(pid_t group)
{
    QElapsedTimer clock;
    clock.start();
    QStringList left = runningInGroup(group);
    while (!left.isEmpty() && clock.elapsed() < 10000) {
        QThread::msleep(20);
        left = runningInGroup(group);
    }
    return left;
}
