/*
 * Makes files owned by the user nobody, as another operator could plant them. The path is handed
 * over with lchown, which changes a link itself and not its target. Each helper first checks for
 * root and a nobody account, and returns the reason text when either is missing.
 */
#include "tests/common/otheruser.h"

#include "platform/filesystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

QString needsRoot()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root to make a file of another user (nobody)");
    if (!::getpwnam("nobody"))
        return QStringLiteral("this machine has no user nobody");
    return {};
}

QString handOver(const QString& path)
{
    const passwd* nobody = ::getpwnam("nobody");
    // needsRoot() has already run, so getpwnam finds nobody here.
    if (::lchown(FileSystem::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        return QStringLiteral("lchown %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

}  // namespace

QString plantForeignLink(const QString& target, const QString& link)
{
    if (QString why = needsRoot(); !why.isEmpty())
        return why;
    if (::symlink(FileSystem::encodeName(target).constData(), FileSystem::encodeName(link).constData()) != 0)
        return QStringLiteral("symlink %1: %2").arg(link, QString::fromLocal8Bit(std::strerror(errno)));
    return handOver(link);
}

bool writeOwnFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // False when the open fails, fewer bytes are written, or the flush fails.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QString giveToAnotherUser(const QString& path)
{
    if (QString why = needsRoot(); !why.isEmpty())
        return why;
    return handOver(path);
}
