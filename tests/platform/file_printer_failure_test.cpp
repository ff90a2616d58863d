// The PDF file printer on a folder it cannot write: a plain file where the folder should be, a
// folder nothing can be written in, and a small disk that fills up during the document. Each is a
// real fault where the machine allows (tmpfs mounts of the test's own as root, a folder of mode
// 0555 for any other user); a disk that fills up without root is the file system's writes
// bounded to the disk's size. Each case prints which it met.
#include "platform/qtprinter.h"
#include "tests/common/mountedfolder.h"
#include "tests/common/otheruser.h"
#include "tests/common/pdftools.h"
#include "tests/common/testworkstation.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A picture no compression shrinks, so every page adds its full size to the file; a seed of its
// own per page, as the writer keeps one copy of a picture painted twice.
Picture noise(int side, quint32 seed)
{
    Picture pic;
    pic.image = QImage(side, side, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pic.image.setPixel(x, y, random.generate() | 0xFF000000u);
    return pic;
}

// Everything in the folder, hidden files too: no PDF, whole or not, and no temporary left.
QStringList leftIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// What stands under "impressos" in one case, kept for the case's length.
struct Prepared {
    std::unique_ptr<SizedFolder> disk;
    std::unique_ptr<UnwritableFolder> unwritable;
};

struct Case {
    const char* name;
    // Prepares the program folder's "impressos".
    std::function<Prepared(TestWorkstation&)> prepare;
    int pages;
    // Part of the printer's failure; empty: the document must come out whole; none: the refusal
    // of the folder nothing can be written in, as this machine makes it.
    const char* reason;
};

TEST(FilePrinterFailureTest, AFolderItCannotWriteFailsTheDocumentAndLeavesNoPdf)
{
    const auto disk = [](int kib) {
        return [kib](TestWorkstation& t) {
            return Prepared{std::make_unique<SizedFolder>(t.path(QStringLiteral("impressos")), t.files, kib), {}};
        };
    };
    const Case cases[] = {
        {"room enough", disk(8192), 6, ""},
        {"a plain file where the folder should be",
         [](TestWorkstation& t) {
             t.write(QStringLiteral("impressos"), QStringLiteral("not a folder"));
             return Prepared{};
         },
         6, "não é uma pasta"},
        {"a folder nothing can be written in",
         [](TestWorkstation& t) {
             return Prepared{{}, std::make_unique<UnwritableFolder>(t.path(QStringLiteral("impressos")), t.files)};
         },
         6, nullptr},
        {"a disk full from the first page", disk(16), 6, "não há espaço livre no disco"},
        {"a disk that fills up on the fourth page", disk(160), 12, "não há espaço livre no disco"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorkstation t;
        const Prepared under = c.prepare(t);
        QtPrinterSystem system{t.files};
        system.makeCurrent(system.count() - 1);
        Printer& p = system.current();
        p.setScaleMode(ScaleMode::Millimetres);
        p.setWidth(Twips{9000});
        p.setHeight(Twips{9000});
        p.setPaperSize(Printer::kUserPaper);
        int failedAt = 0;
        for (int page = 1; page <= c.pages; ++page) {
            p.setCurrentX(10);
            p.setCurrentY(10);
            p.print(QStringLiteral("PAGINA %1").arg(page));
            p.paintPicture(noise(200, static_cast<quint32>(page)), 10, 20, 100, 100);
            p.newPage();
            if (p.failed() && failedAt == 0)
                failedAt = page;
        }
        const bool whole = p.endDoc();

        const QString reason = c.reason ? QString::fromUtf8(c.reason) : under.unwritable->reason();
        EXPECT_EQ(whole, reason.isEmpty()) << p.failure().toStdString();
        if (reason.isEmpty()) {
            ASSERT_EQ(system.writtenFiles().size(), 1);
            EXPECT_EQ(pdf::pageCount(system.writtenFiles().at(0)), c.pages);
            EXPECT_EQ(leftIn(system.outputFolder()).size(), 1);
            continue;
        }
        EXPECT_TRUE(p.failure().contains(reason)) << p.failure().toStdString();
        EXPECT_FALSE(p.failure().contains(QStringLiteral(".part"))) << "the operator knows the file by its own name";
        EXPECT_TRUE(system.writtenFiles().isEmpty());
        if (QFileInfo(system.outputFolder()).isDir()) {
            EXPECT_TRUE(leftIn(system.outputFolder()).isEmpty()) << leftIn(system.outputFolder()).join(u' ').toStdString();
        }
        // Noticed while drawing, not only when the document ends: the run can stop there.
        EXPECT_GT(failedAt, 0);
        if (std::string(c.name).find("fourth") != std::string::npos) {
            EXPECT_GE(failedAt, 3);
        }
    }
}

// "impressos" replaced by another operator's link to a folder that operator reads: no PDF goes
// there, and the printer says why.
TEST(FilePrinterFailureTest, ImpressosAsAnotherUsersLinkTakesNoPdf)
{
    TestWorkstation t;
    QTemporaryDir anas;
    if (const QString why = plantForeignLink(anas.path(), t.path(QStringLiteral("impressos"))); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    QtPrinterSystem system{t.files};
    system.makeCurrent(system.count() - 1);
    Printer& p = system.current();
    p.setScaleMode(ScaleMode::Millimetres);
    p.setCurrentX(10);
    p.setCurrentY(10);
    p.print(QStringLiteral("PAGINA 1"));
    EXPECT_FALSE(p.endDoc());
    EXPECT_TRUE(p.failure().contains(QStringLiteral("link do usuário nobody"))) << p.failure().toStdString();
    EXPECT_TRUE(system.writtenFiles().isEmpty());
    EXPECT_TRUE(leftIn(anas.path()).isEmpty()) << leftIn(anas.path()).join(u' ').toStdString();
}

}  // namespace
