#include "labels/pack/ajusta_fonte.h"
#include "tests/labels/pack_layout_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kEps = 1e-4;

TEST(AjustaFonte, FirstTestIsInclusiveAndTheStrictStopTakesOneStepMore)
{
    // Seven characters: the width in millimetres equals the size in points.
    const QString text = QStringLiteral("ABCDEFG");
    struct {
        const char* name;
        double start, limit;
        bool strict;
        double size;
    } const cases[] = {
        {"fits at the start", 17, 17, true, 17},
        {"stops at the limit", 17, 16.75, false, 16.75},
        {"strict stop goes below the limit", 17, 16.75, true, 16.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter pr;
        const Ajuste a{"ARIAL", true, c.start, 0.25, c.limit, c.strict, 0, 60, false};
        EXPECT_NEAR(ajusta_fonte(pr, text, a), c.size, kEps);
        EXPECT_NEAR(pr.fontSize(), c.size, kEps);
        EXPECT_EQ(pr.fontName(), QStringLiteral("ARIAL"));
        EXPECT_TRUE(pr.fontBold());
    }
}

// Two lines split at the blank nearest the middle may leave one too wide where the fullest first
// line does not: the text then prints whole on two lines, and is not told as cut short.
TEST(PackLabel, ATextThatFitsOnTwoLinesAnotherWayIsNotCutShort)
{
    RecordingPrinter pr;
    defineTamanho(pr, 16);
    const QString text = QStringLiteral("AAAAA BBBB CCCC");
    pr.setTextWidth(text, 500);  // never on one line
    pr.setTextWidth(QStringLiteral("BBBB CCCC"), 500);  // the middle split's second line
    const TextoNaCaixa r = cabeNaCaixa(pr, text, 12.6, 16);
    EXPECT_EQ(r.linhas, (QStringList{QStringLiteral("AAAAA BBBB"), QStringLiteral("CCCC")}));
    EXPECT_FALSE(r.encurtado);
    EXPECT_GE(pr.fontSize(), kMenorLegivel - kEps);
}

// A field too wide at every size its own rule tries shrinks only as far as that rule's step bound
// allows, or down to the legible size where that comes first: the next size asked is no smaller.
// The label's rule then takes it on, here setting it on two lines (its halves fit).
TEST(PackLabel, FittedFieldsStopAtTheirStepBoundsOrTheLegibleSize)
{
    struct {
        const char* name;
        void (*set)(MainForm&, const QString&);
        const char* text;
        double size;
        QStringList halves;
    } const cases[] = {
        {"campaign: 42 steps of 0.2", [](MainForm& f, const QString& t) { f.txtcampanha.text = t; }, "PROMOCAO",
         24 - 42 * 0.2, {"PROM", "OCAO"}},
        // 65 steps would reach 5 points.
        {"supplier: down to 6 points", [](MainForm& f, const QString& t) { f.txtfornecedor1.text = t; }, "FORNECEDOR",
         18 - 60 * 0.2, {"FORNE", "CEDOR"}},
        {"description: down to 6 points", [](MainForm& f, const QString& t) { f.txtdescricao1.text = t; },
         "DESCRICAO", 17 - 55 * 0.2, {"DESC", "RICAO"}},
        {"total: 61 steps of 0.3", [](MainForm& f, const QString& t) { f.txttotgrade.text = t; }, "1000",
         44 - 61 * 0.3, {"10", "00"}},
        // These would pass zero within their bound.
        {"grid line: down to 6.1 points", [](MainForm& f, const QString& t) { f.txtgrade1.text = t; }, "34 35 36",
         17.5 - 38 * 0.3, {"34 35", "36"}},
        {"volume text: down to 6.1 points", [](MainForm& f, const QString&) { f.lblmax.caption = QStringLiteral("1"); },
         "Volume: 1/1", 16 - 33 * 0.3, {"Volume:", "1/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackLayout pl;
        pl.volumes(1, 1);
        c.set(pl.ws.form, QString::fromLatin1(c.text));
        pl.printer().setTextWidth(QString::fromLatin1(c.text), 1000);
        std::vector<double> asked;
        pl.printer().setFontRealiser([&](double points) {
            asked.push_back(points);
            return points;
        });
        const auto pages = pl.print(1, 1);
        ASSERT_EQ(pages.size(), 1u);
        const auto bound =
            std::find_if(asked.begin(), asked.end(), [&](double s) { return std::abs(s - c.size) < kEps; });
        ASSERT_NE(bound, asked.end());
        ASSERT_NE(bound + 1, asked.end());
        EXPECT_GE(*(bound + 1), c.size - kEps) << "the rule went past its bound";
        EXPECT_GE(*std::min_element(asked.begin(), asked.end()), kMenorLegivel - kEps) << "a size under the legible one";
        EXPECT_EQ(pages[0].findText(QString::fromLatin1(c.text)), nullptr);
        const auto* upper = pages[0].findText(c.halves[0]);
        const auto* lower = pages[0].findText(c.halves[1]);
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        EXPECT_GE(upper->font.size, kMenorLegivel);
        EXPECT_NEAR(lower->y - upper->y, upper->height, kEps);
    }
}

TEST(PackLabel, CoarseFontSizesCannotKeepTheFittingLooping)
{
    PackLayout pl;
    pl.volumes(1, 1);
    // A printer that realises whole points only: lowering by 0.2 never changes the size.
    pl.printer().setFontRealiser([](double points) { return std::round(points); });
    pl.ws.form.txtcampanha.text = QStringLiteral("LIQUIDACAO-DE-VERAO-COM-DESCONTOS");
    const auto pages = pl.print(1, 1);
    ASSERT_EQ(pages.size(), 1u);
    const auto* op = pages[0].findText(pl.ws.form.txtcampanha.text);
    ASSERT_NE(op, nullptr);
    // After its 42 steps the running size 15.6 is applied, which this printer makes 16; still
    // too wide for its room, the label's rule takes it by the same bounded steps down to 6.
    EXPECT_NEAR(op->font.size, 6, kEps);
}

TEST(PackLabel, GridLinesAreFittedOncePerRun)
{
    PackLayout pl;
    std::vector<double> asked;
    pl.printer().setFontRealiser([&](double points) {
        asked.push_back(points);
        return points;
    });
    // 20 characters: 50 mm at 17.5 points, 35.5 mm or less from 12.4 (17 steps of 0.3).
    pl.ws.form.txtgrade1.text = QStringLiteral("33 34 35 36 37 38 39");
    auto firstSteps = [&] {
        return std::count_if(asked.begin(), asked.end(), [](double s) { return std::abs(s - 17.2) < kEps; });
    };

    const auto pages = pl.print(1, 3);
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& page : pages) {
        const auto* op = page.findText(pl.ws.form.txtgrade1.text);
        ASSERT_NE(op, nullptr);
        EXPECT_NEAR(op->font.size, 12.4, kEps);
        EXPECT_EQ(op->font.name, QStringLiteral("ARIAL"));
        EXPECT_FALSE(op->font.bold);
    }
    EXPECT_EQ(firstSteps(), 1) << "later volumes reuse the fitted size";

    pl.print(1, 1);
    EXPECT_EQ(firstSteps(), 2) << "a new run fits again";
}

}  // namespace

namespace {

// A text of the label in its row: where the table puts it, the room it may take and the name the
// run tells it by when it is cut short.
struct Row {
    const char* name;
    void (*set)(PackLayout&, const QString&);
    QString (*printed)(const QString&);  // the row's text for a value
    double x;
    bool centred;
    double y;
    double room;  // between the rules of its cell, centred on x or from x
    double size;  // the table's
};

QString asIs(const QString& v) { return v; }
QString oneWord(const QString& v) { return QString(v).replace(u' ', u'Q'); }

// The rooms, from the frame: the left column from X - 0.3 to X + 43.3, the right one from X + 43.6
// to X + 95.9; the grid lines and the volume text keep to the narrower widths of their own rules.
const Row kRows[] = {
    {"Destino", [](PackLayout& pl, const QString& v) { pl.ws.form.txtdestino1.text = v; }, asIs, 48, true, 2, 95.8, 34},
    {"Pedido", [](PackLayout& pl, const QString& v) { pl.ws.form.txtarquivo.text = v; }, asIs, 21.2, true, 22.8, 43, 20},
    {"Semana", [](PackLayout& pl, const QString& v) { pl.ws.form.txtsemana1.text = v; },
     [](const QString& v) { return QStringLiteral("Semana CD: ") + v; }, 21.5, true, 31.7, 43.6, 12},
    {"Departamento", [](PackLayout& pl, const QString& v) { pl.ws.form.txtdepartamento.text = v; }, asIs, 21.2, true,
     38, 42, 18},
    // One word, so the campaign is one line, centred on X + 70.5: 25.4 mm to the right edge.
    {"Promoção", [](PackLayout& pl, const QString& v) { pl.ws.form.txtcampanha.text = oneWord(v); }, oneWord, 70.5,
     true, 25, 50.8, 24},
    {"Início da Promoção", [](PackLayout& pl, const QString& v) { pl.ws.form.txtiniciopromocao.text = v; },
     [](const QString& v) { return QStringLiteral("Início: ") + v; }, 70, true, 39, 51.8, 16},
    {"Fornecedor", [](PackLayout& pl, const QString& v) { pl.ws.form.txtfornecedor1.text = v; },
     [](const QString& v) { return v.left(26); }, 47.7, true, 50.5, 92, 18},
    {"Cod.Master", [](PackLayout& pl, const QString& v) { pl.ws.form.txtcodigo1.text = v; }, asIs, 20.5, true, 68.3,
     41.6, 22},
    {"Cor", [](PackLayout& pl, const QString& v) { pl.ws.form.txtcor1.text = v; }, asIs, 70, true, 68.8, 51.8, 18},
    {"Descrição", [](PackLayout& pl, const QString& v) { pl.ws.form.txtdescricao1.text = v; },
     [](const QString& v) { return v.left(26); }, 47.5, true, 84.8, 90, 17},
    {"Grade", [](PackLayout& pl, const QString& v) { pl.ws.form.txtgrade1.text = v; }, asIs, 21.7, true, 95, 35.5, 17.5},
    {"Total/Grade", [](PackLayout& pl, const QString& v) { pl.ws.form.txttotgrade.text = v; }, asIs, 17, false, 110.3,
     26.3, 44},
    {"código de pack",
     [](PackLayout& pl, const QString& v) {
         fillCarton(pl.ws.form, pl.master, {pl.master + u'|' + v + QStringLiteral("|1/1")}, 1, 1);
     },
     asIs, 70, true, 130, 51.8, 12},
};

}  // namespace

// Every text of the label, at any length a line can carry, stays in its room: across, within the
// width it may take before the page's edge or another field; down, within its own line at the
// table's size. One that fits keeps the table's size and place, and one made smaller on its line
// keeps its place; none prints below the legible size. What one line at that size cannot hold goes
// on two lines, and what two cannot hold is cut short with "…" and told by volume and field; two
// lines, or a line cut short, stand in the middle of the row's line, on the row's centre. The
// label is printed on a printer whose lines are as high as their size makes them and on one whose
// lines carry leading, as real fonts do: there two lines at half the size of a 12-point row stand
// taller than its line, and a long text of such a row is cut short on one line.
TEST(PackLabel, EveryTextStaysInItsRoomAtAnyLength)
{
    const double X = 3, Y = 3;  // PackLayout's margins
    const QString kEllipsis(QChar(0x2026));
    for (const double leading : {0.0, 0.6}) {
        auto lineHeight = [&](double size) { return size * 0.4 + leading; };
        int twoLines = 0, cutOnTwo = 0, cutOnOne = 0;
        for (const Row& row : kRows) {
            for (const int length : {3, 12, 44, 61, 120, 246, 2000}) {
                // A pack code longer than 246 characters cannot name its QR image, and prints no page.
                if (QString::fromUtf8(row.name) == QStringLiteral("código de pack") && length > 246)
                    continue;
                SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(length) + " characters, leading " +
                             std::to_string(leading));
                // Letters no other text of the label holds, with blanks to break at; no blank at
                // either end, where the label's trimming would take it.
                QString value = QStringLiteral("QZX QZXQ ").repeated(length / 9 + 1).left(length);
                if (value.endsWith(u' '))
                    value[value.size() - 1] = u'Q';
                PackLayout pl;
                pl.printer().setLeading(leading);
                pl.volumes(1, 1);
                row.set(pl, value);
                const auto pages = pl.print(1, 1);
                ASSERT_EQ(pages.size(), 1u);
                const QString full = row.printed(value);
                std::vector<const PackLayout::Op*> pieces;
                for (const auto* t : pages[0].texts())
                    if (t->text.contains(u'Q') || t->text.contains(u'Z') || t->text.contains(u'X'))
                        pieces.push_back(t);
                ASSERT_FALSE(pieces.empty());
                ASSERT_LE(pieces.size(), 2u);
                QString joined;
                const double middle = Y + row.y + lineHeight(row.size) / 2;
                for (const auto* t : pieces) {
                    joined += t->text;
                    const double left = row.centred ? X + row.x - row.room / 2 : X + row.x;
                    EXPECT_GE(t->x, left - kEps) << t->text.left(40).toStdString();
                    EXPECT_LE(t->x + t->width, left + row.room + kEps) << t->text.left(40).toStdString();
                    EXPECT_GE(t->y, Y + row.y - kEps);
                    EXPECT_LE(t->y + t->height, Y + row.y + lineHeight(row.size) + kEps);
                    EXPECT_GE(t->font.size, kMenorLegivel - kEps) << "below the legible size";
                    if (row.centred)
                        EXPECT_NEAR(t->x + t->width / 2, X + row.x, kEps) << "off the row's centre";
                    else
                        EXPECT_NEAR(t->x, X + row.x, kEps);
                }
                const bool cut = joined.endsWith(kEllipsis);
                EXPECT_EQ(pl.impressao.encurtados.contains(QStringLiteral("volume 1/1: ") + row.name), cut);
                if (cut)
                    EXPECT_TRUE(full.startsWith(pieces[0]->text.chopped(pieces.size() == 1 ? 1 : 0)));
                else
                    // Whole, on one line or split at a blank.
                    EXPECT_EQ(QString(joined).remove(u' '), QString(full).remove(u' '));
                if (pieces.size() == 2) {
                    // One under the other, the pair in the middle of the row's line.
                    EXPECT_NEAR(pieces[1]->y, pieces[0]->y + pieces[0]->height, kEps);
                    EXPECT_NEAR((pieces[0]->y + pieces[1]->y + pieces[1]->height) / 2, middle, kEps)
                        << "two lines not in the middle of their row";
                    ++(cut ? cutOnTwo : twoLines);
                } else if (cut) {
                    EXPECT_NEAR(pieces[0]->y + pieces[0]->height / 2, middle, kEps)
                        << "a line cut short not in the middle of its row";
                    EXPECT_NEAR(pieces[0]->font.size, kMenorLegivel, kEps);
                    ++cutOnOne;
                } else {
                    EXPECT_NEAR(pieces[0]->y, Y + row.y, kEps) << "a line made smaller left its row's place";
                }
                if (full.size() * row.size / 7.0 <= row.room) {
                    ASSERT_EQ(pieces.size(), 1u);
                    EXPECT_NEAR(pieces[0]->font.size, row.size, kEps);
                }
            }
        }
        // Each way the rule has reached.
        SCOPED_TRACE("leading " + std::to_string(leading));
        EXPECT_GT(twoLines, 0);
        EXPECT_GT(cutOnTwo, 0);
        if (leading > 0)
            EXPECT_GT(cutOnOne, 0) << "the one-line cut was never reached";
    }
}
