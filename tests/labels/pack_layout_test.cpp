/*
 * Drives Novo_EtiPack through the PackLayout fixture against the recording printer and checks the
 * page operations it records: the position, size and font of each text, the single QR picture per
 * page, the 17 frame rules drawn last, and the globals and window fields a run leaves changed.
 * Each test builds a fresh PackLayout, adjusts the window or the carton's volume list, calls
 * print(from, to) and inspects the pages of the document that run closed. Failure cases check that
 * no page is recorded, that exactly one critical message is shown and that the window keeps its
 * earlier values.
 */
#include "tests/labels/pack_layout_fixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingPrinter::Kind;
// Tolerance for every coordinate and size comparison, in millimetres or points, so layout values
// must match almost exactly.
constexpr double kEps = 1e-4;

// One volume of the fixture's carton, checked operation by operation: the texts in print order,
// then one picture, then the frame.
TEST(PackLabel, OnePageHoldsTheTextsThePictureAndTheFrameInOrder)
{
    PackLayout pl;
    // The constructor filled volumes 1 to 3; narrowing the carton to a single volume makes the
    // volume text read 1/1 and the code C1.
    pl.volumes(1, 1);
    const auto pages = pl.print(1, 1);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];

    // Margins 3 and 3; width = characters x size / 7, so "Pedido:" at 16 points is 16 mm wide.
    struct {
        const char* text;
        // x and y are the text's top-left in mm and size is in points. Centred rows expect margin
        // plus cell centre minus half the width; for CD CAJAMAR, 10 × 34 / 14 = 24.29, so x = 3 +
        // 48 − 24.29 = 26.71.
        double x, y, size;
        bool bold;
    } const rows[] = {
        {"CD CAJAMAR", 3 + 48 - 10 * 34 / 14.0, 5, 34, true},
        {"Pedido:", 3 + 20.5 - 8, 19.6, 16, false},
        {"780123", 3 + 21.2 - 6 * 20 / 14.0, 25.8, 20, false},
        {"Semana CD: 32/2026", 3 + 21.5 - 18 * 12 / 14.0, 34.7, 12, false},
        {"MASCULINO", 3 + 21.2 - 9 * 18 / 14.0, 41, 18, false},
        {"PASSO FIRME", 3 + 47.7 - 11 * 18 / 14.0, 53.5, 18, false},
        {"Cód. Master:", 3 + 21.5 - 12 * 16 / 14.0, 65.6, 16, false},
        {"4402318", 3 + 20.5 - 11, 71.3, 22, true},
        {"Cor:", 3 + 70 - 4 * 16 / 14.0, 65.6, 16, false},
        {"PRETO", 3 + 70 - 5 * 18 / 14.0, 71.8, 18, false},
        {"Descrição:", 3 + 48 - 10 * 16 / 14.0, 81, 16, false},
        {"TENIS CASUAL", 3 + 47.5 - 12 * 17 / 14.0, 87.8, 17, false},
        {"37 38 39", 3 + 21.7 - 10, 98, 17.5, false},
        {"2 4 6", 3 + 21.7 - 6.25, 107, 17.5, false},
        {"Total:", 3 + 5, 123, 12, false},
        {"24", 3 + 17, 113.3, 44, false},
        {"Volume: 1/1", 3 + 21 - 11 * 16 / 14.0, 133, 16, false},
        {"C1", 3 + 70 - 2 * 12 / 14.0, 133, 12, false},
    };
    // texts() keeps page order, so the rows follow the label's drawing order. Total: and 24 are
    // the only rows anchored at a fixed left (3 + 5 and 3 + 17), and 24 sits above Total: (113.3
    // against 123) although it is listed after it.
    const auto texts = page.texts();
    ASSERT_EQ(texts.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(texts[i]->text, QString::fromUtf8(rows[i].text));
        EXPECT_NEAR(texts[i]->x, rows[i].x, kEps);
        EXPECT_NEAR(texts[i]->y, rows[i].y, kEps);
        EXPECT_NEAR(texts[i]->font.size, rows[i].size, kEps);
        EXPECT_EQ(texts[i]->font.bold, rows[i].bold);
        // Every text is set in ARIAL, even though print() set the printer's font to fonte_etiqueta
        // just before the run.
        EXPECT_EQ(texts[i]->font.name, QStringLiteral("ARIAL"));
    }

    const auto pics = PackLayout::pictures(page);
    ASSERT_EQ(pics.size(), 1u);
    // The picture is the QR image named after the pack code, C1.jpg in the program's tmp folder,
    // drawn as a 42 mm square at (52.5, 94).
    EXPECT_TRUE(pics[0]->file.endsWith(QStringLiteral("/tmp/C1.jpg")));
    EXPECT_NEAR(pics[0]->x, 52.5, kEps);
    EXPECT_NEAR(pics[0]->y, 94, kEps);
    EXPECT_NEAR(pics[0]->width, 42, kEps);
    EXPECT_NEAR(pics[0]->height, 42, kEps);

    // The 17 rules come last; together they make a frame of 97 by 136 from the rule origin.
    std::vector<const PackLayout::Op*> boxes;
    for (const auto& op : page.ops)
        if (op.kind == Kind::Box)
            boxes.push_back(&op);
    ASSERT_EQ(boxes.size(), 17u);
    // The first rule's index equals ops.size() − 17. With exactly 17 rules, that places all of
    // them together at the end, after the texts and the picture.
    EXPECT_EQ(page.ops.size() - 17, static_cast<size_t>(&*boxes.front() - page.ops.data()));
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto* b : boxes) {
        left = std::min(left, b->x), top = std::min(top, b->y);
        right = std::max(right, b->x + b->width), bottom = std::max(bottom, b->y + b->height);
    }
    // With margin 3, these agree with kFrame's extremes shifted by the margin: −0.7 + 3 = 2.3 and
    // 1 + 3 = 4, spanning 96.3 + 0.7 = 97 by 137 − 1 = 136.
    EXPECT_NEAR(left, 0.3 + 2, kEps);
    EXPECT_NEAR(top, 0 + 4, kEps);
    EXPECT_NEAR(right - left, 97, kEps);
    EXPECT_NEAR(bottom - top, 136, kEps);
    // The rule under the description crosses the picture 1 mm below its top.
    EXPECT_NEAR(boxes[11]->y, pics[0]->y + 1, kEps);

    // What the run leaves behind.
    EXPECT_EQ(pl.ws.g.fonte_etiqueta, QStringLiteral("Franklin Gothic Medium"));
    EXPECT_NEAR(pl.ws.g.origem_x, 0.3, kEps);
    EXPECT_NEAR(pl.ws.g.origem_y, 0, kEps);
    // The window's barcode field and the codigo argument held in m_codigo both end as the printed
    // volume's code, and pictqrcode shows that volume's image.
    EXPECT_EQ(pl.ws.form.txtbarra.text, QStringLiteral("C1"));
    EXPECT_EQ(pl.m_codigo, QStringLiteral("C1"));
    EXPECT_EQ(pl.ws.form.pictqrcode.picture().file, pics[0]->file);
}

// The volume text is the line's own, whole, blanks around it dropped: padded or not, whatever the
// length of the volume count.
TEST(PackLabel, VolumeTextIsTheLinesOwn)
{
    struct {
        const char* lblmax;
        const char* line;  // volume 3's volume text in its line
        const char* volume;
    } const cases[] = {
        {"7", "3/7", "Volume: 3/7"},          {"7", "03/7", "Volume: 03/7"},
        {"12", "3/12", "Volume: 3/12"},       {"12", "03/12", "Volume: 03/12"},
        {"120", "003/120", "Volume: 003/120"}, {"1200", "3/1200", "Volume: 3/1200"},
        {"9", " 03 / 09 ", "Volume: 03 / 09"},
    };
    // Each case gets a fresh fixture, so the window, messages and printer hold only that case's
    // run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PackLayout pl;
        const QString lblmax = QString::fromLatin1(c.lblmax);
        // The pack code is volume 3's of the carton's own item: another master code's does not
        // count, and of two lines of the volume the first counts.
        QStringList pack{QStringLiteral("9999999|X3|3/") + lblmax,
                         pl.master + QStringLiteral("|P3|") + QString::fromLatin1(c.line),
                         pl.master + QStringLiteral("|D3|3/") + lblmax};
        // fillCarton replaces the constructor's three volumes with this three-line list and the
        // range 3 to 3. lblmax is set afterwards to the case's volume count.
        fillCarton(pl.ws.form, pl.master, pack, 3, 3);
        pl.ws.form.lblmax.caption = lblmax;
        const auto pages = pl.print(3, 3);
        ASSERT_EQ(pages.size(), 1u);
        // 133 mm is the volume line's top. The text there is "Volume: " plus the P3 line's own
        // volume field with its blanks dropped, so " 03 / 09 " prints as 03 / 09, whatever lblmax
        // holds.
        ASSERT_NE(PackLayout::textAt(pages[0], 133), nullptr);
        EXPECT_EQ(PackLayout::textAt(pages[0], 133)->text, QString::fromLatin1(c.volume));
        // The printed code is P3, from the first line of the carton's master for volume 3; neither
        // X3 nor D3 is used.
        EXPECT_NE(pages[0].findText(QStringLiteral("P3")), nullptr);
    }
}

// A total of 999 or below prints at 44 points with its top at 113.3; 1000 moves down and shrinks;
// non-numeric and out-of-range texts keep the upper position.
TEST(PackLabel, TotalLayoutByItsValue)
{
    struct {
        const char* total;
        bool printed;
        double y, size;
    } const cases[] = {
        {"999", true, 113.3, 44},
        {"1000", true, 117.4, 43.7},  // fitted into 25 mm: 4 x 43.7 / 7 = 24.97
        {"abc", true, 113.3, 44},     // not a number: the branch below 1000
        // Outside 16 bits: likewise, made smaller to keep clear of the column divider and the QR
        // (26.3 mm from its x: 5 x 36.8 / 7 = 26.29).
        {"40000", true, 113.3, 36.8},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        PackLayout pl;
        pl.ws.form.txttotgrade.text = QString::fromLatin1(c.total);
        const auto pages = pl.print(1, 1);
        ASSERT_EQ(pages.size(), 1u);
        // 113.3 is the usual top of the total and 117.4 the top when it is fitted down, so looking
        // up both shows which layout was chosen.
        const auto* below = PackLayout::textAt(pages[0], 113.3);
        const auto* fitted = PackLayout::textAt(pages[0], 117.4);
        if (!c.printed) {
            EXPECT_EQ(below, nullptr);
            EXPECT_EQ(fitted, nullptr);
            continue;
        }
        const auto* op = pages[0].findText(QString::fromLatin1(c.total));
        ASSERT_NE(op, nullptr);
        EXPECT_NEAR(op->y, c.y, kEps);
        // The position the total did not take must be empty; for 1000, at 117.4, nothing prints at
        // 113.3.
        EXPECT_EQ(c.y < 115 ? fitted : below, nullptr);
        // In every printed case the total starts at x 20, margin 3 plus 17, whatever its size.
        EXPECT_NEAR(op->x, 20, kEps);
        EXPECT_NEAR(op->font.size, c.size, kEps);
    }
}

TEST(PackLabel, CampaignRowsAndPromotionStart)
{
    struct {
        const char* campanha;
        const char* inicio;
        std::vector<std::tuple<const char*, double, double>> rows;  // text, centre x, y
    } const cases[] = {
        {"", "", {}},
        {"   ", "", {}},
        {"VERAO", "", {{"VERAO", 3 + 70.5, 28}}},
        {"VERAO FORTE", " 01/12 ", {{"VERAO", 3 + 70, 21.5}, {"FORTE", 3 + 70, 31.5}, {"Início: 01/12", 3 + 70, 42}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.campanha);
        PackLayout pl;
        pl.ws.form.txtcampanha.text = QString::fromUtf8(c.campanha);
        pl.ws.form.txtiniciopromocao.text = QString::fromUtf8(c.inicio);
        const auto pages = pl.print(1, 1);
        ASSERT_EQ(pages.size(), 1u);
        // Between the department (y 41) and the supplier (y 53.5) only the campaign block prints.
        std::vector<const PackLayout::Op*> block;
        // Texts right of x 49 and above y 50 form the right column's block between the department
        // and the supplier. With a blank campaign nothing prints there.
        for (const auto* t : pages[0].texts())
            if (t->x > 3 + 46)
                if (t->y < 50)
                    block.push_back(t);
        ASSERT_EQ(block.size(), c.rows.size());
        for (size_t i = 0; i < block.size(); ++i) {
            const auto& [text, centre, y] = c.rows[i];
            EXPECT_EQ(block[i]->text, QString::fromUtf8(text));
            // The centre is x plus half the recorded width. One word centres at 73.5 with its top
            // at 28; two words split into rows at 21.5 and 31.5, centred at 73; a start date,
            // trimmed, adds "Início: 01/12" at 42.
            EXPECT_NEAR(block[i]->x + block[i]->width / 2, centre, kEps);
            EXPECT_NEAR(block[i]->y, y, kEps);
            // Campaign words are bold and the start line is not. The y < 40 test separates them,
            // since the start row is the only one at 42.
            EXPECT_EQ(block[i]->font.bold, y < 40);
        }
    }
}

TEST(PackLabel, DepartmentBoxWithoutTheDepartmentHeaderSaysAccessories)
{
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header);
        PackLayout pl;
        pl.ws.form.tem_departamento = header;
        // Two volumes show that the department text is chosen on every page, not only the first.
        const auto pages = pl.print(1, 2);
        ASSERT_EQ(pages.size(), 2u);
        for (const auto& page : pages) {
            // 41 mm is the department line's top. Without the header flag it reads ACESSÓRIOS,
            // while txtdepartamento still holds MASCULINO.
            ASSERT_NE(PackLayout::textAt(page, 41), nullptr);
            EXPECT_EQ(PackLayout::textAt(page, 41)->text,
                      header ? QStringLiteral("MASCULINO") : QStringLiteral("ACESSÓRIOS"));
        }
        // The print only reads the window.
        EXPECT_EQ(pl.ws.form.txtdepartamento.text, QStringLiteral("MASCULINO"));
    }
}

TEST(PackLabel, SupplierAndDescriptionAreCutToTwentySixCharacters)
{
    PackLayout pl;
    pl.ws.form.txtfornecedor1.text = QStringLiteral("  CALCADOS PASSO FIRME INDUSTRIA E COMERCIO");
    pl.ws.form.txtdescricao1.text = QStringLiteral(" TENIS CASUAL MASCULINO COURO LEGITIMO");
    const auto pages = pl.print(1, 1);
    ASSERT_EQ(pages.size(), 1u);
    // Leading blanks are dropped before cutting, then the first 26 characters remain: CALCADOS
    // PASSO FIRME INDUS is exactly 26 long, and so is TENIS CASUAL MASCULINO COU.
    EXPECT_NE(pages[0].findText(QStringLiteral("CALCADOS PASSO FIRME INDUS")), nullptr);
    EXPECT_NE(pages[0].findText(QStringLiteral("TENIS CASUAL MASCULINO COU")), nullptr);
}

TEST(PackLabel, EachVolumeGetsItsOwnPicture)
{
    PackLayout pl;
    pl.ws.form.tem_departamento = false;
    pl.volumes(1, 4);
    // Volume 1's entry now comes last in the list. Pages still come out C1 to C4, so each code is
    // matched by its volume, not by its list position.
    pl.ws.form.lsteanpack.items.move(0, 3);  // the list's order is not the volumes'
    const auto pages = pl.print(1, 4);

    ASSERT_EQ(pages.size(), 4u) << "no empty page after the last volume";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const auto pics = PackLayout::pictures(pages[i]);
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_TRUE(pics[0]->file.endsWith(QStringLiteral("/tmp/C%1.jpg").arg(i + 1)));
        // The code prints right of the column divider, on the line of the volume text.
        QStringList atCode;
        for (const auto* t : pages[i].texts())
            if (std::abs(t->y - 133) < kEps && t->x > 3 + 46)
                atCode << t->text;
        EXPECT_EQ(atCode, QStringList{QStringLiteral("C%1").arg(i + 1)});
    }
    // After the run the window keeps the last volume's code and image, here volume 4's.
    EXPECT_EQ(pl.ws.form.txtbarra.text, QStringLiteral("C4"));
    EXPECT_TRUE(pl.ws.form.pictqrcode.picture().file.endsWith(QStringLiteral("/tmp/C4.jpg")));
}

// A page never leaves without its volume's QR: an image that was not made stops the run before
// the first page; a volume without a code gets no page, and the others print.
TEST(PackLabel, AVolumeWithoutItsPictureStopsTheRunBeforeThePages)
{
    struct Case {
        const char* name;
        QString generator;
        int removed;  // volume whose entry is taken out of the pack list; 0 for none
        int from, to;
        QString message;  // empty: the volumes printed
    };
    const QString erro = QStringLiteral("Erro ao Gerar o QRcode");
    const QString semCodigo = QStringLiteral("O volume 4/4 do Cód. Master 4402318 não tem linha no pedido.");
    // The second case shows that a missing image for any volume of the carton stops the run, even
    // one outside the range printed. The last two show that a volume without an entry only loses
    // its own page unless it is the only volume asked for.
    const Case cases[] = {
        {"volume 2's image is not made", FakeJava::writesAllBut({QStringLiteral("C2")}), 0, 1, 4, erro},
        {"the same, printing volume 3 alone", FakeJava::writesAllBut({QStringLiteral("C2")}), 0, 3, 3, erro},
        {"volume 4 has no entry, printing volume 4 alone", FakeJava::writesAll(), 4, 4, 4, semCodigo},
        {"the same, printing volumes 1 to 4", FakeJava::writesAll(), 4, 1, 4, QString()},
        {"the same, printing volumes 1 and 2", FakeJava::writesAll(), 4, 1, 2, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackLayout pl(c.generator);
        pl.ws.form.tem_departamento = false;
        pl.volumes(1, 4);
        if (c.removed) {
            // The entry is taken out of both lsteanpack and List1, at index removed − 1.
            pl.ws.form.lsteanpack.items.removeAt(c.removed - 1);
            pl.ws.form.List1.items.removeAt(c.removed - 1);
        }
        // A sentinel in txtbarra shows whether the run reached the pages: failing cases must leave
        // it untouched.
        pl.ws.form.txtbarra.text = QStringLiteral("antes");
        const auto pages = pl.print(c.from, c.to);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(pl.ws.messages.texts().isEmpty()) << pl.ws.messages.texts().join(u'|').toStdString();
            // One page per volume that has its code, each with its own.
            QStringList codes;
            for (const auto& page : pages)
                for (const auto* t : page.texts())
                    if (t->text.startsWith(u'C') && t->text.size() == 2)
                        codes << t->text;
            QStringList expected;
            // Volume 4 has no entry in every case without a message, so the expected codes stop at
            // 3.
            for (int v = c.from; v <= std::min(c.to, 3); ++v)
                expected << QStringLiteral("C%1").arg(v);
            EXPECT_EQ(codes, expected);
            // The request written to tmp/qr.xml lists C1 to C3 even when only volumes 1 and 2
            // print.
            EXPECT_EQ(pl.requested(), (QStringList{"C1", "C2", "C3"})) << "every usable code of the carton";
            continue;
        }
        // On failure no pages come back, one critical message starts with the case's text, and
        // txtbarra keeps its sentinel.
        EXPECT_TRUE(pages.empty());
        ASSERT_EQ(pl.ws.messages.texts().size(), 1);
        EXPECT_TRUE(pl.ws.messages.texts()[0].startsWith(c.message)) << pl.ws.messages.texts()[0].toStdString();
        EXPECT_EQ(mb::iconOf(pl.ws.messages.shown()[0].style), mb::Critical);
        EXPECT_EQ(pl.ws.form.txtbarra.text, QStringLiteral("antes"));
    }
}

TEST(PackLabel, ReversedRangePrintsNothingAfterTheQrStep)
{
    PackLayout pl;
    pl.ws.form.tem_departamento = false;
    // With from greater than to, no page prints. The generator still runs once, and no document is
    // recorded even though print() ends the document.
    EXPECT_TRUE(pl.print(4, 2).empty());
    EXPECT_EQ(pl.java.calls().size(), 1);
    EXPECT_TRUE(pl.printer().documents().empty());
}

TEST(PackLabel, FailedQrStepPrintsNothingAndChangesNothing)
{
    PackLayout pl{QString()};  // the generator makes no image
    pl.ws.form.tem_departamento = false;
    pl.ws.form.txtbarra.text = QStringLiteral("antes");
    EXPECT_TRUE(pl.print(1, 3).empty());
    ASSERT_EQ(pl.ws.messages.shown().size(), 1u);
    EXPECT_EQ(pl.ws.messages.shown()[0].text, QStringLiteral("Erro ao Gerar o QRcode"));
    EXPECT_EQ(mb::iconOf(pl.ws.messages.shown()[0].style), mb::Critical);
    // The font global, txtbarra and the department keep their values; fonte_etiqueta is not
    // switched to Franklin Gothic Medium as it is after a successful run.
    EXPECT_EQ(pl.ws.g.fonte_etiqueta, QStringLiteral("Estrangelo Edessa"));
    EXPECT_EQ(pl.ws.form.txtbarra.text, QStringLiteral("antes"));
    EXPECT_EQ(pl.ws.form.txtdepartamento.text, QStringLiteral("MASCULINO"));
}

}  // namespace
