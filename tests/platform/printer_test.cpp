/*
 * Checks the Printer interface on two devices: RecordingPrinter, whose documents, pages and ops
 * are read back directly, and the last device of QtPrinterSystem, a file printer whose PDF output
 * is read back through the pdf helpers. Each test sets a page, draws text, boxes or pictures and
 * calls endDoc before looking at the result, because pages and documents only appear once ended.
 * Sizes are given in twips, and positions are in millimetres once the scale mode says so.
 */
#include "platform/qtprinter.h"
#include "tests/common/pdftools.h"
#include "tests/common/recordingprinter.h"
#include "tests/common/testworkstation.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Gives the tests the same custom page: 9000 twips is 9000 / 1440 × 25.4 = 158.75 mm wide, and
// 2660 twips gives about 46.919 mm high. The scale mode comes first so later positions are
// millimetres, and the paper size comes last because a custom paper keeps the size set just before
// it.
void setUpRow(Printer& p, int heightTwips)
{
    p.setScaleMode(ScaleMode::Millimetres);
    p.setWidth(Twips{9000});
    p.setHeight(Twips{heightTwips});
    p.setPaperSize(Printer::kUserPaper);
}

}  // namespace

TEST(RecordingPrinterTest, TextSitsAtTheTopLeftOfItsCellAndPrintingMovesToTheNextLine)
{
    RecordingPrinter p;
    setUpRow(p, 2660);
    p.setFontName(QStringLiteral("Calibri"));
    p.setFontSize(10);
    p.setFontBold(true);
    p.setCurrentX(5);
    p.setCurrentY(7);
    p.print(QStringLiteral("ABCDEFG"));
    // After print the position returns to the left edge of the next line, whatever X was before.
    EXPECT_DOUBLE_EQ(p.currentX(), 0);
    EXPECT_DOUBLE_EQ(p.currentY(), 11);  // 7 + 10 x 0.4
    p.setFontBold(false);
    p.print(QStringLiteral("x"));
    p.endDoc();

    // endDoc closed exactly one document, and its first page holds both texts.
    ASSERT_EQ(p.documents().size(), 1u);
    const auto& page = p.documents()[0].pages.at(0);
    EXPECT_NEAR(page.sizeMm.width(), 158.75, 1e-9);
    EXPECT_NEAR(page.sizeMm.height(), 46.919, 1e-3);
    const auto* a = page.findText(QStringLiteral("ABCDEFG"));
    ASSERT_NE(a, nullptr);
    // The text sits where the position was before print, not where print leaves it.
    EXPECT_DOUBLE_EQ(a->x, 5);
    EXPECT_DOUBLE_EQ(a->y, 7);
    EXPECT_DOUBLE_EQ(a->width, 10);
    EXPECT_TRUE(a->font.bold);
    EXPECT_EQ(a->font.name, QStringLiteral("Calibri"));
    const auto* b = page.findText(QStringLiteral("x"));
    ASSERT_NE(b, nullptr);
    // The second text starts where the first print left the position, in the font now set, no
    // longer bold.
    EXPECT_DOUBLE_EQ(b->x, 0);
    EXPECT_DOUBLE_EQ(b->y, 11);
    EXPECT_FALSE(b->font.bold);
}

TEST(RecordingPrinterTest, NewPagesArePendingUntilSomethingIsDrawn)
{
    // Traced: the first newPage has nothing to end; the box fills page one; the next two newPage
    // calls leave one pending page, which the text opens as page two; the last newPage stays
    // pending and endDoc drops it, giving two pages, the second with one op.
    RecordingPrinter p;
    setUpRow(p, 1200);
    p.newPage();  // before any output: nothing to end
    p.filledBox(1, 1, 2, 2);
    p.newPage();
    p.newPage();
    p.print(QStringLiteral("second"));
    p.newPage();
    p.endDoc();  // directly after a new page: no empty last page
    ASSERT_EQ(p.documents().size(), 1u);
    ASSERT_EQ(p.documents()[0].pages.size(), 2u);
    EXPECT_EQ(p.documents()[0].pages[1].ops.size(), 1u);

    // A second document holding only a pending page and an empty text adds no entry to documents.
    p.newPage();
    p.print(QString());  // an empty text draws nothing
    p.endDoc();
    EXPECT_EQ(p.documents().size(), 1u);  // an empty document prints nothing
}

TEST(RecordingPrinterTest, UserPaperKeepsTheSizeSetJustBeforeItAndStandardPaperDoesNot)
{
    RecordingPrinter p;
    p.setWidth(Twips{9000});
    p.setHeight(Twips{9000});
    p.setPaperSize(Printer::kUserPaper);
    EXPECT_EQ(p.width(), Twips{9000});
    EXPECT_EQ(p.height(), Twips{9000});
    // A standard paper size replaces the width set before it, so the custom 9000 twips do not
    // survive.
    p.setPaperSize(9);
    EXPECT_EQ(p.width(), Twips{11906});
}

TEST(RecordingPrinterTest, PixelScaleCountsInDevicePixels)
{
    RecordingPrinter p;
    p.setScaleMode(ScaleMode::Pixels);
    // kDpi pixels make one inch, which reads back as 25.4 mm once the scale is millimetres again.
    p.setCurrentX(RecordingPrinter::kDpi);  // one inch
    p.setScaleMode(ScaleMode::Millimetres);
    EXPECT_NEAR(p.currentX(), 25.4, 1e-9);
}

TEST(RecordingPrinterTest, PicturesKeepTheirSourceRegionAndBarcode)
{
    RecordingPrinter p;
    Picture pic;
    pic.image = QImage(40, 20, QImage::Format_RGB32);
    pic.barcode = QStringLiteral("5901234123457");
    // The source region is recorded as given, with width 300, together with the picture's barcode;
    // the second call passes no region.
    p.paintPicture(pic, 1, 2, 38, 10, Printer::Region{0, 0, 300, pic.heightMm()});
    p.paintPicture(pic, 3, 4, 35, 8);
    // A picture with no image throws and records nothing, so only two ops remain.
    EXPECT_THROW(p.paintPicture(Picture(), 0, 0, 1, 1), ProgramError);
    p.endDoc();
    const auto& ops = p.documents().at(0).pages.at(0).ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].barcode, QStringLiteral("5901234123457"));
    ASSERT_TRUE(ops[0].source.has_value());
    EXPECT_DOUBLE_EQ(ops[0].source->width, 300);
    EXPECT_FALSE(ops[1].source.has_value());
    EXPECT_DOUBLE_EQ(ops[1].width, 35);
}

TEST(RecordingPrinterSystemTest, NoPrinterInstalledIsAnError)
{
    // With an empty list of device names there is no printer for current to answer, so it throws.
    RecordingPrinterSystem none(QStringList{});
    EXPECT_EQ(none.count(), 0);
    EXPECT_THROW(none.current(), ProgramError);
}

struct FilePrinterFixture : ::testing::Test {
    TestWorkstation t;
    QtPrinterSystem system{t.files};
    // Selects the last device, which the next test shows is the file printer, and returns it as
    // current.
    Printer& filePrinter()
    {
        system.makeCurrent(system.count() - 1);
        return system.current();
    }
};

TEST_F(FilePrinterFixture, TheFilePrinterIsListedLast)
{
    EXPECT_EQ(system.deviceName(system.count() - 1), QtPrinterSystem::kFilePrinterName);
    // An index one past the end throws instead of answering a name.
    EXPECT_THROW(system.deviceName(system.count()), ProgramError);
}

TEST_F(FilePrinterFixture, PagesHaveTheirSizeAndNoTrailingBlankPage)
{
    Printer& p = filePrinter();
    setUpRow(p, 2660);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    // Each pass prints one numbered word and asks for a new page; the third newPage stays pending,
    // so the PDF must have three pages, not four.
    for (int i = 1; i <= 3; ++i) {
        p.setCurrentX(10);
        p.setCurrentY(10);
        p.print(QStringLiteral("PAGINA%1").arg(i));
        p.newPage();
    }
    p.endDoc();
    // The whole document goes into one file inside the output folder.
    ASSERT_EQ(system.writtenFiles().size(), 1);
    const QString file = system.writtenFiles().at(0);
    EXPECT_TRUE(file.startsWith(system.outputFolder()));
    EXPECT_EQ(pdf::pageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        const QSizeF size = pdf::pageSizeMm(file, page);
        EXPECT_NEAR(size.width(), 158.75, 0.1);
        EXPECT_NEAR(size.height(), 46.92, 0.1);
        EXPECT_TRUE(pdf::text(file, page).contains(QStringLiteral("PAGINA%1").arg(page)));
    }
}

TEST_F(FilePrinterFixture, AnEmptyDocumentPrintsNothing)
{
    Printer& p = filePrinter();
    setUpRow(p, 1200);
    p.newPage();
    p.endDoc();
    // No file is written when nothing was drawn.
    EXPECT_TRUE(system.writtenFiles().isEmpty());
}

TEST_F(FilePrinterFixture, TextAndBoxesLandAtTheirMillimetrePositions)
{
    Printer& p = filePrinter();
    setUpRow(p, 2660);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setCurrentX(20);
    p.setCurrentY(5);
    p.print(QStringLiteral("MARCO"));
    p.print(QStringLiteral("LINHA2"));
    const double wide = p.textWidth(QStringLiteral("MARCO"));
    // The box spans 100 to 110 mm across and 20 to 30 mm down. At 10 pixels to the millimetre that
    // is pixels 1000 to 1100 and 200 to 300, so the samples below fall at 18 mm (above it), 112 mm
    // (right of it) and 0.3 mm inside its corner.
    p.filledBox(100, 20, 110, 30);
    p.endDoc();
    const QString file = system.writtenFiles().at(0);

    const auto words = pdf::words(file, 1);
    ASSERT_EQ(words.size(), 2u);
    const auto find = [&](const QString& text) {
        for (const auto& w : words)
            if (w.text == text)
                return w.mm;
        ADD_FAILURE() << text.toStdString() << " not printed";
        return QRectF();
    };
    const QRectF marco = find(QStringLiteral("MARCO"));
    EXPECT_NEAR(marco.left(), 20, 0.3);
    EXPECT_NEAR(marco.top(), 5, 0.3);
    // The printed width agrees with textWidth to within 0.3 mm.
    EXPECT_NEAR(marco.width(), wide, 0.3);
    const QRectF next = find(QStringLiteral("LINHA2"));
    EXPECT_NEAR(next.left(), 0, 0.3);  // the next line starts at the left edge
    // LINHA2 begins just below MARCO's box.
    EXPECT_NEAR(next.top(), marco.bottom(), 0.5);

    const QImage img = pdf::rasterise(file, 1, 254);  // 10 pixels to the millimetre
    ASSERT_FALSE(img.isNull());
    EXPECT_LT(qGray(img.pixel(1050, 250)), 64);   // inside the box
    EXPECT_GT(qGray(img.pixel(1050, 180)), 192);  // above it
    EXPECT_GT(qGray(img.pixel(1120, 250)), 192);  // right of it
    EXPECT_LT(qGray(img.pixel(1003, 203)), 64);   // just inside its top-left corner
}
