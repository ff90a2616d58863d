// The judging part of the generated-orders check shown bad runs: a real run of a small carton
// order is recorded, its pages altered into what a faulty program could print (every text a page
// takes from its line, its QR, the pages' order, a page dropped or added) or its messages into
// what a faulty program could tell, and judged. Each bad outcome must raise its own failure, and
// the unaltered run none, so a check that lets one of them through fails here.
#include "tests/generative/orderrun.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>
#include <functional>
#include <gtest/gtest.h>

namespace {

using oracle::Tipo;

// A carton line with the department column. Its destination ends in a blank, which the pages
// print as the window shows it: a recording or a judge that trims fails the unaltered run.
QString line(const char* volume, const char* code, const char* department, const char* master = "4601105",
             const char* description = "BOTA")
{
    return QStringLiteral("24;01;%4;FORN A;PRETO;%5;%1;35 36;6 6;12;33;CD SUL ;%2;2026;VERAO 2026;%3;01/12/2026")
        .arg(QString::fromLatin1(code), QString::fromLatin1(volume), QString::fromUtf8(department),
             QString::fromLatin1(master), QString::fromLatin1(description));
}

generated::OrderFile carton(const QStringList& data) { return generated::cartonOrder(QStringLiteral("7100005"), data); }

// Three volumes, each of its own department.
generated::OrderFile threeVolumes()
{
    return carton({line("1/3", "7891234600011", "MASCULINO"), line("2/3", "7891234600028", "FEMININO"),
                   line("3/3", "7891234600035", "INFANTIL")});
}

// Two volumes of a 16-field order whose header has no department column: they print as accessories.
generated::OrderFile withoutDepartmentColumn()
{
    generated::OrderFile o = carton({line("1/2", "7891234600011", "MASCULINO").section(u';', 0, 15),
                                     line("2/2", "7891234600028", "MASCULINO").section(u';', 0, 15)});
    o.lines[1] = QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;"
                                "VOLUME;SUFIXO;CAMPANHA;SETOR");
    return o;
}

// Departments too long for their box: volume 1's prints on two lines, volume 2's, longer than
// two lines at the smallest legible size hold, prints cut short and is told.
const char kTwoLines[] = "CAMA MESA E BANHO INFANTIL CASA E DECORAÇÃO ESPORTE";
const char kCutShort[] = "CAMA MESA E BANHO INFANTIL CASA E DECORAÇÃO ESPORTE CAMA MESA E BANHO INFANTIL CASA E "
                         "DECORAÇÃO ESPORTE CAMA MESA E BANHO INFANTIL CASA E DECORAÇÃO ESPORTE";
generated::OrderFile longDepartments()
{
    return carton({line("1/2", "7891234600011", kTwoLines), line("2/2", "7891234600028", kCutShort)});
}

// Two items of one volume each.
generated::OrderFile twoItems()
{
    return carton({line("1/1", "7891234600011", "MASCULINO"), line("1/1", "7891234600042", "MASCULINO", "4601112", "SAPATO")});
}

// Two volumes and a line that gives none, named after the run by the count it does give.
generated::OrderFile strayLine()
{
    return carton({line("1/2", "7891234600011", "MASCULINO"), line("2/2", "7891234600028", "MASCULINO"),
                   line("4/3", "7891234600035", "MASCULINO")});
}

// Volume 2 of 3 has no line.
generated::OrderFile volumeTwoMissing()
{
    return carton({line("1/3", "7891234600011", "MASCULINO"), line("3/3", "7891234600035", "MASCULINO")});
}

// Nothing can print: volume 1 of 2 has no pack code, volume 2 no line.
generated::OrderFile nothingPrints()
{
    return carton({line("1/2", "", "MASCULINO")});
}

// The kinds of failure an outcome raises, each once and in order, without the cause a kind may
// carry in brackets, joined by "; ".
std::string kinds(const generated::Outcome& o)
{
    QStringList out;
    for (const generated::Finding& f : o.failures)
        out << QString(f.kind).remove(QRegularExpression(QStringLiteral(" \\(.*\\)$")));
    out.removeDuplicates();
    out.sort();
    return out.join(QStringLiteral("; ")).toStdString();
}

generated::Entry& onlyEntry(generated::Recorded& r)
{
    EXPECT_EQ(r.entries.size(), 1);
    return r.entries.front();
}

using Page = RecordingPrinter::Page;
using Op = RecordingPrinter::Op;

// The pages of an entry's one print run, blank ones dropped.
std::vector<Page>& pagesOf(generated::Entry& e)
{
    EXPECT_EQ(e.runs.size(), 1);
    std::vector<Page>& pages = e.runs.front().pages;
    pages.erase(std::remove_if(pages.begin(), pages.end(), [](const Page& p) { return p.ops.empty(); }), pages.end());
    return pages;
}

std::vector<Page>& pagesOf(generated::Recorded& r) { return pagesOf(onlyEntry(r)); }

// The op of a page of the only entry that drew exactly `what`, or painted the picture file
// ending in it; a page or op that is not there throws, which fails the test.
Op& drawn(generated::Recorded& r, size_t page, const QString& what)
{
    for (Op& op : pagesOf(r).at(page).ops)
        if ((op.kind == RecordingPrinter::Kind::Text && op.text == what) ||
            (op.kind == RecordingPrinter::Kind::Picture && !op.file.isEmpty() && op.file.endsWith(what)))
            return op;
    throw std::runtime_error("no text or picture \"" + what.toStdString() + "\" on the page");
}

void redraw(generated::Recorded& r, size_t page, const QString& from, const QString& to) { drawn(r, page, from).text = to; }

// Repaints a picture whose file ends in `from` from a file ending in `to`.
void repaint(generated::Recorded& r, size_t page, const QString& from, const QString& to)
{
    QString& file = drawn(r, page, from).file;
    file = file.chopped(from.size()) + to;
}

// Drops the lines of the lists of labels left out that name the volume; a list left empty goes.
void unname(QStringList& messages, const QString& volume)
{
    QStringList kept;
    for (const QString& m : messages) {
        QStringList lines = m.split(u'\n');
        if (!lines.front().startsWith(QStringLiteral("Etiquetas não impressas:"))) {
            kept << m;
            continue;
        }
        lines.removeIf([&](const QString& l) { return l.startsWith(QStringLiteral("volume ") + volume + u':') ||
                                                      l.startsWith(QStringLiteral("volume ") + volume + u','); });
        if (lines.size() > 1)
            kept << lines.join(u'\n');
    }
    messages = kept;
}

struct BadOutcome {
    const char* what;
    std::function<generated::OrderFile()> order;
    std::function<void(generated::Recorded&)> alter;
    QStringList failures;  // the kinds it must raise, and no other
};

// Runs the case's order, judges the run sound, alters it as the case says and judges it again:
// exactly the case's kinds of failure must be raised.
void expectJudged(const BadOutcome& c)
{
    SCOPED_TRACE(c.what);
    const generated::OrderFile order = c.order();
    generated::Recorded recorded = generated::record(order);
    const generated::Outcome sound = generated::judge(order, recorded);
    ASSERT_TRUE(sound.failures.isEmpty()) << "the unaltered run fails already:\n"
                                          << generated::report(order, sound).toStdString();
    c.alter(recorded);
    if (testing::Test::HasFatalFailure())
        return;
    const generated::Outcome bad = generated::judge(order, recorded);
    QStringList want = c.failures;
    want.sort();
    EXPECT_EQ(kinds(bad), want.join(QStringLiteral("; ")).toStdString()) << generated::report(order, bad).toStdString();
}

TEST(GeneratedOrdersJudge, EachRecordedBadOutcomeRaisesItsOwnFailure)
{
    const BadOutcome cases[] = {
        // Each text a page prints from its line.
        {"a page with another master code", threeVolumes, [](auto& r) { redraw(r, 1, "4601105", "4601150"); },
         {"carton: page prints another master than its line's"}},
        {"a page with another description", threeVolumes, [](auto& r) { redraw(r, 1, "BOTA", "BOTAS"); },
         {"carton: page prints another description than its line's"}},
        {"a page with another colour", threeVolumes, [](auto& r) { redraw(r, 0, "PRETO", "PRETA"); },
         {"carton: page prints another colour than its line's"}},
        {"a page whose colour keeps a blank the window does not show", threeVolumes,
         [](auto& r) { redraw(r, 2, "PRETO", "PRETO "); }, {"carton: page prints another colour than its line's"}},
        {"a page with another week", threeVolumes, [](auto& r) { redraw(r, 2, "Semana CD: 33/2026", "Semana CD: 34/2026"); },
         {"carton: page prints another week than its line's"}},
        {"a page whose destination lost the blank the window shows", threeVolumes,
         [](auto& r) { redraw(r, 0, "CD SUL ", "CD SUL"); }, {"carton: page prints another destination than its line's"}},
        {"a page with another destination", threeVolumes, [](auto& r) { redraw(r, 0, "CD SUL ", "CD NORTE"); },
         {"carton: page prints another destination than its line's"}},
        {"a page with another campaign", threeVolumes, [](auto& r) { redraw(r, 1, "VERAO", "INVERNO"); },
         {"carton: page prints another campaign than its line's"}},
        {"a page with another grid", threeVolumes, [](auto& r) { redraw(r, 1, "35 36", "35 37"); },
         {"carton: page prints another grade 1 than its line's"}},
        {"a page with another line's department", threeVolumes, [](auto& r) { redraw(r, 1, "FEMININO", "MASCULINO"); },
         {"carton: page prints another department than its line's"}},
        {"a page with another line's volume text", threeVolumes, [](auto& r) { redraw(r, 1, "Volume: 2/3", "Volume: 3/3"); },
         {"carton: page prints another volume text than its line's"}},
        {"a page with another pack code under its QR", threeVolumes,
         [](auto& r) { redraw(r, 1, "7891234600028", "7891234600099"); },
         {"carton: page prints another pack code than its line's"}},
        {"a page whose pack code gained a blank", threeVolumes,
         [](auto& r) { redraw(r, 1, "7891234600028", "7891234600028 "); },
         {"carton: page prints another pack code than its line's"}},
        // The QR: its content, and whose it is.
        {"a page whose QR encodes another code", threeVolumes,
         [](auto& r) { repaint(r, 1, "7891234600028.jpg", "7891234600099.jpg"); },
         {"carton: QR differs from the pack code"}},
        {"a page whose QR is that of another item's code in other letter case", [] {
             return carton({line("1/1", "lote7a", "MASCULINO"), line("1/1", "LOTE7A", "MASCULINO", "4601112", "SAPATO")});
         },
         [](auto& r) {
             ASSERT_EQ(r.entries.size(), 2);
             for (Op& op : pagesOf(r.entries[1]).at(0).ops)
                 if (op.file.endsWith(QStringLiteral("LOTE7A.jpg")))
                     op.file = op.file.chopped(10) + QStringLiteral("lote7a.jpg");
         },
         {"carton: page carries another line's QR"}},
        {"two pages with each other's QR", threeVolumes,
         [](auto& r) { std::swap(drawn(r, 0, "7891234600011.jpg").file, drawn(r, 1, "7891234600028.jpg").file); },
         {"carton: page carries another line's QR"}},
        // The pages themselves.
        {"pages out of volume order", threeVolumes,
         [](auto& r) { std::swap(pagesOf(r).at(0), pagesOf(r).at(2)); },
         {"carton: pages out of volume order"}},
        {"a page dropped", threeVolumes,
         [](auto& r) { pagesOf(r).erase(pagesOf(r).begin() + 1); }, {"carton: labels neither printed nor named"}},
        {"a page of another item's line in the run", twoItems,
         [](auto& r) {
             ASSERT_EQ(r.entries.size(), 2);
             const Page other = pagesOf(r.entries[1]).at(0);
             pagesOf(r.entries[0]).push_back(other);
         },
         {"carton: label printed under another item"}},
        {"a page no line asked for", threeVolumes,
         [](auto& r) {
             pagesOf(r).push_back(pagesOf(r).at(2));
             redraw(r, 3, "Volume: 3/3", "Volume: 4/4");
             redraw(r, 3, "7891234600035", "7891234600099");
         },
         {"carton: label no line asked for"}},
        // Texts too long for their room: on two lines, or cut short and told.
        {"a department's second line altered", longDepartments,
         [](auto& r) {
             for (Op& op : pagesOf(r).at(0).ops)
                 if (op.text.endsWith(QStringLiteral("ESPORTE")))
                     op.text.replace(QStringLiteral("ESPORTE"), QStringLiteral("ESPORTES"));
         },
         {"carton: page prints another department than its line's"}},
        {"a department cut short elsewhere than at its end", longDepartments,
         [](auto& r) {
             for (Op& op : pagesOf(r).at(1).ops)
                 if (op.text.startsWith(QStringLiteral("CAMA MESA")))
                     op.text.replace(0, 4, QStringLiteral("MESA"));
         },
         {"carton: page prints another department than its line's"}},
        {"a department cut short and not told", longDepartments,
         [](auto& r) {
             QStringList& told = onlyEntry(r).runMessages;
             ASSERT_EQ(told.size(), 1);
             ASSERT_EQ(told[0].split(u'\n').mid(1), QStringList{QStringLiteral("volume 2/2: Departamento")});
             told.clear();
         },
         {"carton: text cut short and not told"}},
        {"a text told as cut short that printed whole", longDepartments,
         [](auto& r) { onlyEntry(r).runMessages[0] += QStringLiteral("\nvolume 1/2: Departamento"); },
         {"carton: text told as cut short though it printed whole"}},
        // Where the texts lie.
        {"a pack code printed past the label's right edge", threeVolumes,
         [](auto& r) {
             Op& code = drawn(r, 1, "7891234600028");
             code.x -= 20;  // wider either side of its centre
             code.width += 40;
         },
         {"carton: code runs out of its box"}},
        {"an order number drawn tall enough to run over the week", threeVolumes,
         [](auto& r) { drawn(r, 1, "7100005").height += 5; },
         {"carton: texts print over each other", "carton: order number runs out of its box"}},
        // What went wrong around the pages.
        {"a department box left filled after a run without the department column", withoutDepartmentColumn,
         [](auto& r) { onlyEntry(r).runs[0].departmentBox = QStringLiteral("MASCULINO"); },
         {"carton: department box not emptied by a run without the department column"}},
        {"a run that left its document open", threeVolumes, [](auto& r) { onlyEntry(r).runs[0].leftOpen = true; },
         {"carton: print run left its document open"}},
        {"a run that threw", threeVolumes, [](auto& r) { r.exceptions << QStringLiteral("vector::at"); },
         {"carton: exception"}},
        {"a document on the default printer", threeVolumes, [](auto& r) { r.defaultPrinterDocuments = 1; },
         {"carton: labels printed on the default printer"}},
        {"a department cut at the page's left edge", threeVolumes,
         [](generated::Recorded& r) {
             Op& department = drawn(r, 0, "MASCULINO");
             // From 3 mm left of the page's edge, as wide again the other side of its centre.
             department.width += 2 * (department.x + 3);
             department.x = -3;
         },
         {"carton: department runs out of its box"}},
        // A run that names no line of volume 4/3 fails already unaltered, unless the judge lets
        // such a line through: then this one must fail.
        {"a line that cannot print left unnamed", strayLine,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(pagesOf(e).size(), 2u);
             unname(e.runMessages, QStringLiteral("4/3"));
         },
         {"carton: line that cannot print is not named"}},
        {"a stray line named in a sentence cut after its last blank", strayLine,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(pagesOf(e).size(), 2u);
             static const QRegularExpression lastWord(QStringLiteral("(volume 4/3, [^\n]*) \\S+(\n|$)"));
             bool cut = false;
             for (QString& m : e.runMessages)
                 if (m.contains(lastWord)) {
                     m.replace(lastWord, QStringLiteral("\\1 \\2"));
                     cut = true;
                 }
             ASSERT_TRUE(cut) << e.runMessages.join(QStringLiteral(" || ")).toStdString();
         },
         {"carton: line named in a broken sentence"}},
        {"a volume missing and unnamed", volumeTwoMissing,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(pagesOf(e).size(), 2u);
             const QStringList before = e.runMessages;
             unname(e.runMessages, QStringLiteral("2/3"));
             ASSERT_NE(e.runMessages, before) << "the run did not name volume 2/3";
         },
         {"carton: volume of the range neither printed nor named"}},
        {"a printable line named instead of printed", threeVolumes,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             std::vector<Page>& pages = pagesOf(e);
             ASSERT_EQ(pages.size(), 3u);
             pages.erase(pages.begin() + 1);
             e.runMessages << QStringLiteral("Etiquetas não impressas:\nvolume 2/3, código \"7891234600028\": "
                                             "o código de pack não pode gerar o QRcode");
         },
         {"carton: printable line named instead of printed"}},
        {"a refusal of a printable range", threeVolumes,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             pagesOf(e).clear();
             e.runMessages.clear();
             e.refusedRange = {QStringLiteral("Os volumes 1/3, 2/3 e 3/3 do Cód. Master 4601105 não têm código de pack "
                                              "válido no pedido. Nenhuma etiqueta foi impressa.")};
         },
         {"carton: labels neither printed nor named", "carton: range refused though a volume of it can print"}},
        {"a refusal that names a volume otherwise than its line writes it", nothingPrints,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(e.refusedRange.size(), 1);
             QString& m = e.refusedRange.front();
             ASSERT_TRUE(m.contains(QStringLiteral("volume 1/2 do"))) << m.toStdString();
             m.replace(QStringLiteral("volume 1/2 do"), QStringLiteral("volume 01/02 do"));
         },
         {"carton: refusal names a volume otherwise than its line writes it"}},
        {"a refusal that gives a volume another volume's reason", nothingPrints,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(e.refusedRange.size(), 1) << e.runMessages.join(QStringLiteral(" || ")).toStdString();
             QString& m = e.refusedRange.front();
             ASSERT_TRUE(m.contains(QStringLiteral("volume 1/2"))) << m.toStdString();
             m = QStringLiteral("Os volumes 1/2 e 2/2 do Cód. Master 4601105 não têm linha no pedido. "
                                "Nenhuma etiqueta foi impressa.");
         },
         {"carton: refusal gives a volume another reason than its own"}},
        {"a refusal of the range that leaves a volume untold", nothingPrints,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(e.refusedRange.size(), 1);
             e.refusedRange.front() = QStringLiteral("O volume 2/2 do Cód. Master 4601105 não tem linha no pedido. "
                                                     "Nenhuma etiqueta foi impressa.");
         },
         {"carton: refusal of the range leaves a volume untold"}},
    };
    for (const BadOutcome& c : cases)
        expectJudged(c);
}

// Where a text lies in its cell and how small it prints, on a page of a real run altered: each
// way out of the cell or under the legible size raises its own failure.
TEST(GeneratedOrdersJudge, ATextOutOfItsCellOrUnderTheLegibleSizeIsSeen)
{
    // The nearest upright rule left of a text, at the middle of its line.
    auto ruleLeftOf = [](const Page& page, const Op& text) {
        double at = -1e9;
        const double middle = text.y + text.height / 2;
        for (const Op& op : page.ops)
            if (op.kind == RecordingPrinter::Kind::Box && op.height > op.width && op.y <= middle &&
                op.y + op.height >= middle && op.x + op.width <= text.x)
                at = std::max(at, op.x + op.width);
        return at;
    };
    const BadOutcome cases[] = {
        {"a campaign line over the column divider", threeVolumes,
         [&](generated::Recorded& r) {
             Op& campaign = drawn(r, 0, "VERAO");
             const double divider = ruleLeftOf(pagesOf(r).at(0), campaign);
             ASSERT_GT(divider, 0);
             // Centred where it was, as wide as the rule's far side and a millimetre more.
             const double middle = campaign.x + campaign.width / 2;
             campaign.x = divider - 1;
             campaign.width = 2 * (middle - campaign.x);
         },
         {"carton: campaign runs out of its box"}},
        {"a grid line whose letters reach down over the rule under it", threeVolumes,
         [](generated::Recorded& r) { drawn(r, 2, "6 6").y += 1.5; }, {"carton: grade 2 runs out of its box"}},
        {"a supplier under the legible size", threeVolumes,
         [](generated::Recorded& r) { drawn(r, 1, "FORN A").font.size = 5.8; }, {"carton: text below the legible size"}},
        {"a grid line shrunk to a fraction of a point", threeVolumes,
         [](generated::Recorded& r) {
             Op& grid = drawn(r, 0, "35 36");
             grid.font.size = 0.4;
             grid.height = 0.16;
         },
         {"carton: text below the legible size"}},
    };
    for (const BadOutcome& c : cases)
        expectJudged(c);
}

}  // namespace
