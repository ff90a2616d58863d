/*
 * Tests the checks that decide whether a path may be trusted: `trust::doubtToRun` for a java and
 * every folder or link above it, `FileSystem` reads, writes, listings, folder making and clean-ups
 * that must not pass through another user's link or wait on a pipe, and `trust::refusalAsRoot` for
 * root's program folder and settings. Each test builds its own tree in a `Scratch` with exact
 * modes, then asks the code under test about it. The helpers that hand a path to another user or
 * plant that user's link answer a non-empty reason when they cannot, and the test is then skipped.
 */
#include "platform/filesystem.h"
#include "tests/common/fakejava.h"
#include "tests/common/otheruser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Why = trust::Doubt::Why;

// A scratch folder in the build folder (root's or the runner's all the way up, unlike /tmp).
struct Scratch {
    // `QTemporaryDir` removes the whole tree when the `Scratch` is destroyed, so a fresh `Scratch`
    // per case keeps cases from seeing each other's files.
    QTemporaryDir dir{programScratchTemplate()};
    // The name is appended as given, so it may hold subfolders such as "bin/java"; nothing is
    // cleaned or resolved.
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    // `mkpath` makes any missing parents with the umask's mode; only the last folder gets `mode`,
    // e.g. for "prog/tmp/sub.jpg" only sub.jpg is set to 0755.
    void folder(const QString& name, mode_t mode) const
    {
        // A fatal assertion inside a helper returns from the helper only; the test body goes on
        // after it.
        ASSERT_TRUE(QDir().mkpath(path(name)));
        ASSERT_EQ(::chmod(FileSystem::encodeName(path(name)).constData(), mode), 0);
    }
    // `chmod` runs after the write and is not narrowed by the umask, so a mode such as 0775 lands
    // exactly as the case asks.
    void file(const QString& name, mode_t mode, const QByteArray& bytes = "#!/bin/sh\n") const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        ASSERT_EQ(::chmod(FileSystem::encodeName(path(name)).constData(), mode), 0);
    }
    // The target is stored as given: a relative target resolves from the link's own folder, so
    // "../open/java" placed at bin/java reaches open/java.
    void link(const QString& target, const QString& name) const
    {
        ASSERT_EQ(::symlink(FileSystem::encodeName(target).constData(), FileSystem::encodeName(path(name)).constData()), 0);
    }
    // A missing file reads as a marker rather than as empty bytes, so a comparison with expected
    // contents fails visibly.
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

// The java to run and what is above it, each case in a scratch folder of its own; modes only, so
// any user runs them.
TEST(PathTrust, AJavaRunsOnlyWhenNobodyElseCanChangeItOrAFolderAboveIt)
{
    // An empty `why` means no doubt is expected; `doubtful` is relative to the scratch folder, and
    // `mode` is the mode the doubt must report.
    struct Case {
        const char* name;
        std::function<void(const Scratch&)> make;
        std::optional<Why> why;
        const char* doubtful;  // the path named, under the scratch folder
        uint mode;
    } cases[] = {
        /* 0 */ {"plain", [](const Scratch& s) { s.folder("bin", 0755); s.file("bin/java", 0755); }, {}, "", 0},
        /* 1 */ {"group-writable folder", [](const Scratch& s) { s.folder("bin", 0775); s.file("bin/java", 0755); },
                 Why::OthersMayWrite, "bin", 0775},
        /* 2 */ {"sticky world-writable folder, as /tmp",
                 [](const Scratch& s) { s.folder("bin", 01777); s.file("bin/java", 0755); }, Why::OthersMayWrite, "bin", 01777},
        /* 3 */ {"group-writable java", [](const Scratch& s) { s.folder("bin", 0755); s.file("bin/java", 0775); },
                 Why::OthersMayWrite, "bin/java", 0775},
        /* 4 */ {"link to a java in a group-writable folder",
                 [](const Scratch& s) {
                     // Case 4: bin itself is sound, but the link leads into "open", so the doubt
                     // names "open", the folder holding the real java.
                     s.folder("bin", 0755);
                     s.folder("open", 0775);
                     s.file("open/java", 0755);
                     s.link(QStringLiteral("../open/java"), QStringLiteral("bin/java"));
                 },
                 Why::OthersMayWrite, "open", 0775},
        /* 5 */ {"link held in a group-writable folder, on the way to a sound java",
                 [](const Scratch& s) {
                     // Case 5: the final java and its folder are sound, yet the middle link sits
                     // in the group-writable "hops", which is what the doubt names.
                     s.folder("bin", 0755);
                     s.folder("hops", 0775);
                     s.folder("real", 0755);
                     s.file("real/java", 0755);
                     s.link(QStringLiteral("../real/java"), QStringLiteral("hops/java"));
                     s.link(QStringLiteral("../hops/java"), QStringLiteral("bin/java"));
                 },
                 Why::OthersMayWrite, "hops", 0775},
        /* 6 */ {"a link through sound folders", [](const Scratch& s) {
                     // Case 6: "bin" is an absolute link to "real"; every folder on the way is
                     // 0755, so no doubt is expected.
                     s.folder("real", 0755);
                     s.file("real/java", 0755);
                     s.link(s.path(QStringLiteral("real")), QStringLiteral("bin"));
                 }, {}, "", 0},
        /* 7 */ {"a folder named java", [](const Scratch& s) {
                     // Case 7: the path exists but is a folder, which gives `NotAFile` rather than
                     // `Missing`.
                     s.folder("bin", 0755);
                     s.folder("bin/java", 0755);
                 }, Why::NotAFile, "bin/java", 0755},
        /* 8 */ {"missing", [](const Scratch& s) { s.folder("bin", 0755); }, Why::Missing, "bin/java", 0},
    };
    // Each case gets a new scratch folder, so a case's modes never leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch s;
        c.make(s);
        const auto doubt = trust::doubtToRun(s.path(QStringLiteral("bin/java")));
        // This is fatal because `*c.why` is read below only when a doubt was expected; the message
        // shows the unexpected doubt's text.
        ASSERT_EQ(doubt.has_value(), c.why.has_value()) << (doubt ? doubt->text().toStdString() : "");
        if (!doubt)
            continue;
        EXPECT_EQ(doubt->why, *c.why);
        EXPECT_EQ(doubt->path, s.path(QString::fromLatin1(c.doubtful)));
        // A missing path has no mode to report, so its mode is not compared.
        if (c.why != Why::Missing)
            EXPECT_EQ(doubt->mode, c.mode);
    }
}

TEST(PathTrust, AJavaOrFolderOfAnotherUserIsNotRun)
{
    // Either the folder or the java is handed to nobody; the doubt must name exactly the one
    // handed over.
    for (const char* given : {"bin", "bin/java"}) {
        SCOPED_TRACE(given);
        Scratch s;
        s.folder(QStringLiteral("bin"), 0755);
        s.file(QStringLiteral("bin/java"), 0755);
        // `GTEST_SKIP` here skips the remaining given paths as well, not only this one.
        if (const QString why = giveToAnotherUser(s.path(QString::fromLatin1(given))); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        const auto doubt = trust::doubtToRun(s.path(QStringLiteral("bin/java")));
        ASSERT_TRUE(doubt);
        EXPECT_EQ(doubt->why, Why::ForeignOwner);
        EXPECT_EQ(doubt->owner, QStringLiteral("nobody"));
        EXPECT_TRUE(doubt->text().contains(s.path(QString::fromLatin1(given)))) << doubt->text().toStdString();
    }
}

// Another user's link is neither read, listed, nor written through; the runner's own is followed.
TEST(PathTrust, OnlyTheRunnersOrRootsLinksAreFollowed)
{
    // private is 0700 with a secret; shared will hold two foreign links, pedido.txt to the secret
    // and imagens to private, and the runner's own link own.txt to the secret.
    Scratch s;
    s.folder(QStringLiteral("private"), 0700);
    s.file(QStringLiteral("private/secret.txt"), 0600, "bruno's own\n");
    s.folder(QStringLiteral("shared"), 0755);
    if (const QString why = plantForeignLink(s.path(QStringLiteral("private/secret.txt")), s.path(QStringLiteral("shared/pedido.txt")));
        !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The first planting worked, so a second one failing is a real fault rather than a reason to
    // skip.
    ASSERT_TRUE(plantForeignLink(s.path(QStringLiteral("private")), s.path(QStringLiteral("shared/imagens"))).isEmpty());
    s.link(s.path(QStringLiteral("private/secret.txt")), QStringLiteral("shared/own.txt"));
    FileSystem files(s.path(QStringLiteral("shared")));

    // Every reader treats a foreign link as absent, whether it names a file, stands as a folder,
    // or is passed as a full path.
    EXPECT_FALSE(files.fileExists(QStringLiteral("pedido.txt")));
    EXPECT_FALSE(files.readBytes(QStringLiteral("pedido.txt")));
    EXPECT_FALSE(FileSystem::readFile(s.path(QStringLiteral("shared/pedido.txt"))));
    EXPECT_FALSE(files.fileExists(QStringLiteral("imagens/secret.txt")));
    EXPECT_FALSE(files.folderExists(QStringLiteral("imagens")));
    // pedido.txt also matches *.txt but is left out of the listing; only the runner's own link is
    // listed.
    EXPECT_EQ(files.list(QStringLiteral("."), QStringLiteral("*.txt")), QStringList{QStringLiteral("own.txt")});
    EXPECT_TRUE(files.list(QStringLiteral("imagens"), QStringLiteral("*")).isEmpty());

    // Writing through a foreign link is refused and the reason names the link's owner, nobody.
    const WriteResult written = files.writeBytes(QStringLiteral("pedido.txt"), "ana's\n");
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.reason.contains(QStringLiteral("nobody"))) << written.reason.toStdString();
    EXPECT_FALSE(files.writeBytes(QStringLiteral("imagens/novo.txt"), "ana's\n"));
    // The secret keeps its bytes and nothing new appears in private, so nothing was written
    // through either link.
    EXPECT_EQ(s.read(QStringLiteral("private/secret.txt")), "bruno's own\n");
    EXPECT_FALSE(QFile::exists(s.path(QStringLiteral("private/novo.txt"))));

    // The runner's own link: read and written through, the link kept.
    EXPECT_EQ(files.readBytes(QStringLiteral("own.txt")), QByteArray("bruno's own\n"));
    // Writing through the runner's own link changes the target; the next check shows the link was
    // not replaced by a plain file.
    EXPECT_TRUE(files.writeBytes(QStringLiteral("own.txt"), "new\n"));
    EXPECT_EQ(s.read(QStringLiteral("private/secret.txt")), "new\n");
    EXPECT_TRUE(QFileInfo(s.path(QStringLiteral("shared/own.txt"))).isSymLink());
}

// A folder the program makes (a drive's folder, a folder of its own) is never made through another
// user's link: the link could name any folder of the runner's.
TEST(PathTrust, NoFolderIsMadeThroughAnotherUsersLink)
{
    // unidades is nobody's link to the runner's private folder.
    Scratch s;
    s.folder(QStringLiteral("private"), 0700);
    s.folder(QStringLiteral("shared"), 0755);
    if (const QString why = plantForeignLink(s.path(QStringLiteral("private")), s.path(QStringLiteral("shared/unidades")));
        !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FileSystem files(s.path(QStringLiteral("shared")));

    // The drive paths are expected to fail here because their folders would be made through the
    // foreign unidades link.
    EXPECT_FALSE(FileSystem::makeFolders(files.resolve(QStringLiteral("C:\\"))));
    EXPECT_FALSE(FileSystem::makeFolders(files.resolve(QStringLiteral("D:\\a\\b"))));
    EXPECT_FALSE(files.createFolder(QStringLiteral("unidades/e")));
    // private must still be empty, hidden entries included: no folder was made inside it by way of
    // the link.
    EXPECT_EQ(QDir(s.path(QStringLiteral("private"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
    // The program's own folders are made as before.
    EXPECT_TRUE(files.createFolder(QStringLiteral("tmp")));
    // A nested path makes every level, here both impressos and x.
    EXPECT_TRUE(FileSystem::makeFolders(s.path(QStringLiteral("shared/impressos/x"))));
}

// A pipe another user leaves under an order's or the settings' name is no file: read at once as
// missing, never waited on until someone writes into it.
TEST(PathTrust, APipeUnderAFilesNameIsNotWaitedFor)
{
    // The pipe is made by the runner with mode 0666, which the test uses to stand for one left by
    // another user.
    Scratch s;
    s.folder(QStringLiteral("prog"), 0755);
    const QString pipe = s.path(QStringLiteral("prog/Pendrova.ini"));
    ASSERT_EQ(::mkfifo(FileSystem::encodeName(pipe).constData(), 0666), 0);
    FileSystem files(s.path(QStringLiteral("prog")));
    // The read runs on its own thread so a read that blocks on the pipe cannot hang the test
    // thread past the 10 second bound.
    auto read = std::async(std::launch::async, [&] { return files.readBytes(QStringLiteral("Pendrova.ini")); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the stuck read end before failing.
        const int writer = ::open(FileSystem::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
        FAIL() << "the read waited on the pipe";
    }
    // A read that did finish must report the pipe as missing, not as empty bytes.
    EXPECT_FALSE(read.get());
}

// The clean-up takes plain files lying in the folder itself, never what a link names or what a
// folder holds.
TEST(PathTrust, CleanUpRemovesOnlyPlainFilesLyingInTheFolder)
{
    // sub.jpg is a folder matching *.jpg, link.jpg is a link matching it whose target lies in
    // photos, and qr.xml does not match the pattern.
    Scratch s;
    s.folder(QStringLiteral("prog/tmp/sub.jpg"), 0755);
    s.file(QStringLiteral("prog/tmp/sub.jpg/inner.jpg"), 0644);
    s.file(QStringLiteral("prog/tmp/old.jpg"), 0644);
    s.file(QStringLiteral("prog/tmp/qr.xml"), 0644);
    s.folder(QStringLiteral("photos"), 0755);
    s.file(QStringLiteral("photos/beach.jpg"), 0644, "photo");
    s.link(s.path(QStringLiteral("photos/beach.jpg")), QStringLiteral("prog/tmp/link.jpg"));
    FileSystem files(s.path(QStringLiteral("prog")));

    // After this only old.jpg may be gone; the folder's contents and the link's target must stay.
    files.removeFiles(QStringLiteral("tmp"), QStringLiteral("*.jpg"));

    EXPECT_FALSE(QFile::exists(s.path(QStringLiteral("prog/tmp/old.jpg"))));
    EXPECT_TRUE(QFile::exists(s.path(QStringLiteral("prog/tmp/qr.xml"))));
    EXPECT_TRUE(QFile::exists(s.path(QStringLiteral("prog/tmp/sub.jpg/inner.jpg"))));
    EXPECT_EQ(s.read(QStringLiteral("photos/beach.jpg")), "photo");
}

// Here prog/tmp itself is nobody's link to photos, so both clean-ups reach the folder only through
// that link.
TEST(PathTrust, CleanUpOfAFolderReachedThroughAnotherUsersLinkRemovesNothing)
{
    Scratch s;
    s.folder(QStringLiteral("prog"), 0755);
    s.folder(QStringLiteral("photos"), 0755);
    s.file(QStringLiteral("photos/beach.jpg"), 0644, "photo");
    if (const QString why = plantForeignLink(s.path(QStringLiteral("photos")), s.path(QStringLiteral("prog/tmp"))); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FileSystem files(s.path(QStringLiteral("prog")));

    files.removeFiles(QStringLiteral("tmp"), QStringLiteral("*.jpg"));
    files.removeSaveLeftovers(QStringLiteral("tmp"));

    // Neither clean-up may delete the photo that tmp's link leads to.
    EXPECT_EQ(s.read(QStringLiteral("photos/beach.jpg")), "photo");
}

// Run as root, a program folder or settings file another user owns or may write is refused;
// sticky folders above it (/tmp) are left to the kernel.
TEST(PathTrust, RootRefusesAFolderOrSettingsAnotherUserCanChange)
{
    // `refusalAsRoot` answers nothing for other users, so these cases only mean something as root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the refusal is for root's runs; as another user it answers nothing";
    struct Case {
        const char* name;
        // An empty answer means the setup must draw no refusal.
        std::function<QString(const QString& folder)> make;  // answers what the message must name
    } cases[] = {
        /* 0 */ {"sound, in a sticky folder", [](const QString&) { return QString(); }},
        /* 1 */ {"folder of another user",
                 [](const QString& f) { return giveToAnotherUser(f).isEmpty() ? QStringLiteral("nobody") : QStringLiteral("?"); }},
        /* 2 */ {"group-writable folder", [](const QString& f) {
                     ::chmod(FileSystem::encodeName(f).constData(), 02775);
                     return QStringLiteral("2775");
                 }},
        /* 3 */ {"settings of another user", [](const QString& f) {
                     return giveToAnotherUser(f + QStringLiteral("/Pendrova.ini")).isEmpty() ? QStringLiteral("Pendrova.ini")
                                                                                                : QStringLiteral("?");
                 }},
        /* 4 */ {"settings others may write", [](const QString& f) {
                     ::chmod(FileSystem::encodeName(f + QStringLiteral("/Pendrova.ini")).constData(), 0666);
                     return QStringLiteral("0666");
                 }},
        /* 5 */ {"a folder not there yet, in a folder of another user", [](const QString& f) {
                     // Case 5: the program folder is gone and its parent, the temporary folder,
                     // belongs to nobody, so the folder root would make there is refused.
                     QDir(f).removeRecursively();
                     return giveToAnotherUser(FileSystem::folderOf(f)).isEmpty() ? QStringLiteral("nobody") : QStringLiteral("?");
                 }},
        /* 6 */ {"a folder not there yet, in a folder of root's", [](const QString& f) {
                     // Case 6: the same missing folder under root's own temporary folder draws no
                     // refusal.
                     QDir(f).removeRecursively();
                     return QString();
                 }},
        /* 7 */ {"settings as another user's link", [](const QString& f) {
                     QFile::remove(f + QStringLiteral("/Pendrova.ini"));
                     // The planted link points at a system file, so following it would read or
                     // write something outside the program folder.
                     return plantForeignLink(QStringLiteral("/etc/hostname"), f + QStringLiteral("/Pendrova.ini")).isEmpty()
                                ? QStringLiteral("nobody")
                                : QStringLiteral("?");
                 }},
        // Anyone may make entries in a sticky folder, so none may be root's program folder; nor may
        // a folder root would make there, which another user could have made first.
        /* 8 */ {"world-writable sticky folder, as /tmp", [](const QString& f) {
                     ::chmod(FileSystem::encodeName(f).constData(), 01777);
                     // The named text is the mode in octal as the refusal is expected to print it,
                     // e.g. 1777.
                     return QStringLiteral("1777");
                 }},
        /* 9 */ {"a folder not there yet, in a world-writable sticky folder", [](const QString& f) {
                     QDir(f).removeRecursively();
                     ::chmod(FileSystem::encodeName(FileSystem::folderOf(f)).constData(), 01777);
                     return QStringLiteral("1777");
                 }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // Each case uses a new temporary folder so the chmod and ownership changes of one case
        // never reach another.
        const QString folder = dir.path() + QStringLiteral("/programa");
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(FileSystem::encodeName(folder).constData(), 0755);
        QFile ini(folder + QStringLiteral("/Pendrova.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.close();
        ::chmod(FileSystem::encodeName(ini.fileName()).constData(), 0644);
        const QString named = c.make(folder);
        const QString refusal = trust::refusalAsRoot(folder, folder + QStringLiteral("/Pendrova.ini"));
        // A sound setup must draw no refusal at all.
        if (named.isEmpty()) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            continue;
        }
        // A refusal must name both the program folder and the owner or mode that caused it.
        EXPECT_TRUE(refusal.contains(folder)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(named)) << refusal.toStdString();
    }
}

}  // namespace
