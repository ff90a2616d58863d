// A carton order printed twice, its lines in two orders: the generator reorders some orders, and
// the comparison of the two runs is shown runs that differ in the volumes offered, the pages, the
// lines named and the refusal, each of which must raise its own failure.
#include "tests/generative/reorder.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using oracle::Tipo;

QString line(const char* volume, const char* code)
{
    return QStringLiteral("24;01;4601105;FORN A;PRETO;BOTA;%1;35 36;6 6;12;33;CD SUL;%2;2026;VERAO 2026;MASCULINO;"
                          "01/12/2026")
        .arg(QString::fromLatin1(code), QString::fromLatin1(volume));
}

generated::OrderFile carton(const QStringList& data) { return generated::cartonOrder(QStringLiteral("7100006"), data); }

generated::OrderFile reversed(generated::OrderFile o)
{
    std::reverse(o.lines.begin() + 2, o.lines.end());
    return o;
}

// The lines disagree on the count: three of 3, one of 2.
generated::OrderFile disagreeing()
{
    return carton({line("1/2", "7891234600011"), line("1/3", "7891234600028"), line("2/3", "7891234600035"),
                   line("3/3", "7891234600042")});
}

QStringList kinds(const QVector<generated::Finding>& findings)
{
    QStringList out;
    for (const generated::Finding& f : findings)
        out << f.kind;
    out.removeDuplicates();
    out.sort();
    return out;
}

QString details(const QVector<generated::Finding>& findings)
{
    QStringList out;
    for (const generated::Finding& f : findings)
        out << f.kind + QStringLiteral(": ") + f.detail;
    return out.join(u'\n');
}

// The pages of the only entry's first run, blank ones dropped.
std::vector<RecordingPrinter::Page>& pagesOf(generated::Recorded& r)
{
    EXPECT_EQ(r.entries.size(), 1);
    std::vector<RecordingPrinter::Page>& pages = r.entries.front().runs.front().pages;
    pages.erase(std::remove_if(pages.begin(), pages.end(), [](const RecordingPrinter::Page& p) { return p.ops.empty(); }),
                pages.end());
    return pages;
}

TEST(GeneratedOrdersReordered, SomeCartonOrdersAndEveryOneWhoseCountsDisagreeArePrintedTwice)
{
    int cartons = 0, twins = 0, disagreeing = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const generated::OrderFile o = generated::generate(seed);
        const std::optional<generated::OrderFile> twin = generated::reordered(o);
        if (o.tipo != Tipo::Corrugado) {
            EXPECT_FALSE(twin) << seed;
            continue;
        }
        ++cartons;
        const QStringList shapes = generated::shapesOf(o);
        if (shapes.contains(QStringLiteral("carton lines disagreeing on the count"))) {
            ++disagreeing;
            EXPECT_TRUE(twin) << seed;
        }
        if (!twin)
            continue;
        ++twins;
        // The same lines under the same brand and header, in another order.
        EXPECT_EQ(twin->lines.mid(0, 2), o.lines.mid(0, 2)) << seed;
        EXPECT_NE(twin->lines, o.lines) << seed;
        QStringList a = o.lines, b = twin->lines;
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << seed;
    }
    EXPECT_GT(disagreeing, 3);
    EXPECT_GT(twins, disagreeing);
    EXPECT_LT(twins, cartons);
}

struct BadTwin {
    const char* what;
    std::function<void(generated::Recorded&)> alter;
    QStringList failures;
};

TEST(GeneratedOrdersReordered, EachDifferenceBetweenTheTwoOrdersRaisesItsOwnFailure)
{
    const generated::OrderFile order = disagreeing();
    const generated::OrderFile twin = reversed(order);
    const generated::Recorded recorded = generated::record(order);
    const generated::Recorded sound = generated::record(twin);
    ASSERT_TRUE(generated::judge(twin, sound).failures.isEmpty())
        << generated::report(twin, generated::judge(twin, sound)).toStdString();
    ASSERT_TRUE(generated::compareOrders(order, recorded, twin, sound).isEmpty())
        << details(generated::compareOrders(order, recorded, twin, sound)).toStdString();
    ASSERT_EQ(recorded.entries.size(), 1);
    ASSERT_EQ(recorded.entries[0].volumes, (QStringList{"1", "2", "3"}));

    const BadTwin cases[] = {
        // What the planted fault did: the count of the first line that gives a volume.
        {"other volumes offered", [](auto& r) { r.entries[0].volumes = QStringList{"1", "2"}; },
         {"carton: volumes offered change with the order of the lines"}},
        {"a page dropped", [](auto& r) { pagesOf(r).erase(pagesOf(r).begin() + 1); },
         {"carton: pages change with the order of the lines"}},
        {"another line named", [](auto& r) {
             QStringList& told = r.entries[0].runMessages;
             ASSERT_EQ(told.size(), 1);
             ASSERT_TRUE(told[0].contains(QStringLiteral("\nvolume 1/2, código \"7891234600011\": "))) << told[0].toStdString();
             told[0].replace(QStringLiteral("volume 1/2, código \"7891234600011\""),
                             QStringLiteral("volume 1/3, código \"7891234600028\""));
         },
         {"carton: lines named change with the order of the lines"}},
        {"the range refused", [](auto& r) { r.entries[0].refusedRange = QStringList{QStringLiteral("Nenhuma etiqueta foi impressa.")}; },
         {"carton: refusal of the range changes with the order of the lines"}},
    };
    for (const BadTwin& c : cases) {
        SCOPED_TRACE(c.what);
        generated::Recorded bad = sound;
        c.alter(bad);
        if (testing::Test::HasFatalFailure())
            return;
        const QVector<generated::Finding> found = generated::compareOrders(order, recorded, twin, bad);
        EXPECT_EQ(kinds(found), c.failures) << details(found).toStdString();
    }
}

// Two lines of one volume: the earlier prints and the later is named, so the pages and names of
// that volume follow the order of the lines and are not compared; the other volumes are.
TEST(GeneratedOrdersReordered, AVolumeOfTwoLinesMayPrintEitherLine)
{
    const generated::OrderFile order = carton({line("1/2", "7891234600011"), line("2/2", "7891234600028"),
                                               line("2/2", "7891234600035")});
    const generated::OrderFile twin = reversed(order);
    const generated::Recorded recorded = generated::record(order);
    generated::Recorded again = generated::record(twin);
    ASSERT_TRUE(generated::compareOrders(order, recorded, twin, again).isEmpty())
        << details(generated::compareOrders(order, recorded, twin, again)).toStdString();
    // The twin's page of 2/2 is its first line's: 7891234600035.
    bool other = false;
    for (const RecordingPrinter::Page& p : pagesOf(again))
        other = other || generated::cartonPage(p).code == QStringLiteral("7891234600035");
    EXPECT_TRUE(other);

    pagesOf(again).erase(std::remove_if(pagesOf(again).begin(), pagesOf(again).end(),
                                        [](const RecordingPrinter::Page& p) {
                                            return generated::cartonPage(p).volume == QStringLiteral("1/2");
                                        }),
                         pagesOf(again).end());
    EXPECT_EQ(kinds(generated::compareOrders(order, recorded, twin, again)),
              QStringList{QStringLiteral("carton: pages change with the order of the lines")});
}

}  // namespace
