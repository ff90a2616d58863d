// The judging part of the generated-orders check shown bad runs: a real run of a small carton
// order is recorded, altered into an outcome a faulty program could give, and judged. Each bad
// outcome must raise its own failure, and the unaltered run none, so a check that lets one of
// them through fails here.
#include "tests/generative/orderrun.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

using oracle::Tipo;

QString line(const char* volume, const char* code, const char* department)
{
    return QStringLiteral("24;01;4601105;FORN A;PRETO;BOTA;%1;35 36;6 6;12;33;CD SUL;%2;2026;VERAO 2026;%3;01/12/2026")
        .arg(QString::fromLatin1(code), QString::fromLatin1(volume), QString::fromUtf8(department));
}

generated::OrderFile carton(const QStringList& data)
{
    generated::OrderFile o;
    o.tipo = Tipo::Corrugado;
    o.numero = QStringLiteral("7100005");
    o.fileName = QStringLiteral("PEDIDO 7100005 CORRUGADO.txt");
    o.lines = QStringList{QStringLiteral("MERVALK;PEDIDO 7100005;LOJA"),
                          QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                         "DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO")} +
              data;
    return o;
}

// Three volumes, each of its own department.
generated::OrderFile threeVolumes()
{
    return carton({line("1/3", "7891234600011", "MASCULINO"), line("2/3", "7891234600028", "FEMININO"),
                   line("3/3", "7891234600035", "INFANTIL")});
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

TEST(GeneratedOrdersJudge, EachRecordedBadOutcomeRaisesItsOwnFailure)
{
    const BadOutcome cases[] = {
        {"a page with another line's department", threeVolumes,
         [](generated::Recorded& r) {
             auto& labels = onlyEntry(r).labels;
             ASSERT_EQ(labels.size(), 3);
             labels[1].rows[QStringLiteral("department")] = labels[0].rows[QStringLiteral("department")];
         },
         {"carton: page prints another department than its line's"}},
        {"a page whose colour keeps a blank the window does not show", threeVolumes,
         [](generated::Recorded& r) {
             auto& labels = onlyEntry(r).labels;
             ASSERT_EQ(labels.size(), 3);
             labels[2].rows[QStringLiteral("colour")] = QStringList{QStringLiteral("PRETO ")};
         },
         {"carton: page prints another colour than its line's"}},
        {"a department cut at the page's left edge", threeVolumes,
         [](generated::Recorded& r) {
             auto& labels = onlyEntry(r).labels;
             ASSERT_EQ(labels.size(), 3);
             QVector<QRectF>& at = labels[0].places[QStringLiteral("department")];
             ASSERT_EQ(at.size(), 1);
             at[0].adjust(-at[0].left() - 3, 0, 0, 0);  // from 3 mm left of the page's edge
         },
         {"carton: department runs out of its box"}},
        {"a volume missing and unnamed", volumeTwoMissing,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(e.labels.size(), 2);
             const QStringList before = e.runMessages;
             unname(e.runMessages, QStringLiteral("2/3"));
             ASSERT_NE(e.runMessages, before) << "the run did not name volume 2/3";
         },
         {"carton: volume of the range neither printed nor named"}},
        {"a printable line named instead of printed", threeVolumes,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             ASSERT_EQ(e.labels.size(), 3);
             e.labels.removeAt(1);
             e.runMessages << QStringLiteral("Etiquetas não impressas:\nvolume 2/3, código \"7891234600028\": "
                                             "o código de pack não pode gerar o QRcode");
         },
         {"carton: printable line named instead of printed"}},
        {"a refusal of a printable range", threeVolumes,
         [](generated::Recorded& r) {
             generated::Entry& e = onlyEntry(r);
             e.labels.clear();
             e.runMessages.clear();
             e.refusedRange = {QStringLiteral("Os volumes 1/3, 2/3 e 3/3 do Cód. Master 4601105 não têm código de pack "
                                              "válido no pedido. Nenhuma etiqueta foi impressa.")};
         },
         {"carton: labels neither printed nor named", "carton: range refused though a volume of it can print"}},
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
    for (const BadOutcome& c : cases) {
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
}

}  // namespace
