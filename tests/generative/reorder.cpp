/*
 * Checks that a carton order prints the same whether its lines come in file order or reordered.
 * sides folds one recording into a Side per item, gathering the volumes offered, the pages printed
 * and the lines named as left out over all entries and runs, then sorts each list so that order
 * plays no part. compareOrders builds both sides with one predicate that drops volumes given by
 * two or more lines, and turns each remaining difference into a Finding. run records and judges
 * the order, then does the same for the twin from reordered, if there is one, and merges the
 * failures, comparison and logs.
 */
#include "tests/generative/reorder.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <optional>

namespace generated {

namespace {

// The first line of a message that lists labels left out; each line after it names one volume.
constexpr QStringView kLeftOut = u"Etiquetas não impressas:";

// What one run of the order showed of one carton item, over all its entries and print runs.
struct Side {
    QStringList volumes;  // offered, per entry
    QStringList pages;    // "Volume: 1/3 | código X | QR X"
    QStringList names;    // the lines of the lists of labels left out
    bool refused = false;
};

// Takes the volume from a line such as `volume 1/2, código "…": …` and gives "1/2"; the lazy
// capture stops before the optional code part, and a line in any other form gives an empty string.
QString volumeNamed(const QString& line)
{
    static const QRegularExpression re(QStringLiteral("^volume (.*?)(?:, código \".*\")?: "));
    const auto m = re.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

QMap<QStringList, Side> sides(const oracle::Model& model, const Recorded& recorded,
                              const std::function<bool(const QStringList&, const QString&)>& twice)
{
    QMap<QStringList, Side> out;
    for (const Entry& e : recorded.entries) {
        // The item is the last demand whose key equals the entry's text; when none matches, the
        // text's '|' parts, trimmed, form the key.
        QStringList item;
        for (const oracle::Demand& d : model.demands)
            if (d.key == e.text)
                item = d.item;
        if (item.isEmpty())
            for (const QString& part : e.text.split(u'|'))
                item << oracle::trimBlanks(part);
        // Entries of one item merge into a single Side.
        Side& s = out[item];
        // One string per entry, with its volumes joined by commas.
        s.volumes << e.volumes.join(u',');
        s.refused = s.refused || !e.refusedRange.isEmpty();
        for (const PrintRun& run : e.runs)
            for (const RecordingPrinter::Page& page : run.pages) {
                if (page.ops.empty())
                    continue;
                const Printed l = cartonPage(page);
                // Pages of a volume that several lines give are left out of both sides, so which
                // line printed it cannot matter.
                if (!twice(item, l.volume))
                    s.pages << QStringLiteral("Volume: %1 | código %2 | QR %3").arg(l.volume, l.code, l.qr);
            }
        for (const QString& m : e.refusedRange + e.runMessages) {
            if (!m.startsWith(kLeftOut))
                continue;
            // mid(1) drops the header line.
            for (const QString& line : m.split(u'\n').mid(1))
                if (!twice(item, volumeNamed(line)))
                    s.names << line;
        }
    }
    for (Side& s : out) {
        s.volumes.sort();
        s.pages.sort();
        s.names.sort();
    }
    return out;
}

// What one side holds that the other does not, each once.
QString differences(QStringList a, QStringList b)
{
    QStringList onlyA, onlyB;
    // removeOne matches one copy at a time, so duplicates count: a=[x,x] against b=[x] leaves
    // onlyA=[x].
    for (const QString& x : a)
        if (!b.removeOne(x))
            onlyA << x;
    onlyB = b;
    return QStringLiteral("in file order only [%1]; reordered only [%2]")
        .arg(onlyA.join(QStringLiteral(" || ")), onlyB.join(QStringLiteral(" || ")));
}

}  // namespace

QVector<Finding> compareOrders(const OrderFile& order, const Recorded& recorded, const OrderFile& twin,
                               const Recorded& twinRecorded)
{
    QVector<Finding> out;
    const oracle::Model model = oracle::model(order.tipo, order.lines);
    // The volumes (volume and count) two or more lines of an item give: the earlier line's page
    // prints and the later is named, so which prints rightly follows the order of the lines.
    QMap<QStringList, QMap<QPair<int, int>, int>> lines;
    for (const oracle::Demand& d : model.demands)
        if (d.volume >= 1 && d.volume <= d.volumes)
            ++lines[d.item][{d.volume, d.volumes}];
    auto twice = [&](const QStringList& item, const QString& text) {
        int v = 0, n = 0;
        // True only when the text parses as a volume that more than one line gives.
        return oracle::volumeOf(text, v, n) && lines.value(item).value({v, n}) > 1;
    };
    auto hasTwice = [&](const QStringList& item) {
        for (const int n : lines.value(item))
            if (n > 1)
                return true;
        return false;
    };
    const QMap<QStringList, Side> a = sides(model, recorded, twice);
    const QMap<QStringList, Side> b = sides(oracle::model(twin.tipo, twin.lines), twinRecorded, twice);
    auto fail = [&](const char* what, const QStringList& item, const QString& detail) {
        out << Finding{QStringLiteral("carton: %1 with the order of the lines").arg(QString::fromLatin1(what)),
                       QStringLiteral("[%1]: %2").arg(item.join(QStringLiteral(" | ")), detail)};
    };
    auto items = [](const QMap<QStringList, Side>& side) {
        QStringList k;
        for (const QStringList& item : side.keys())
            k << item.join(QStringLiteral(" | "));
        return k;
    };
    // One finding covers every item present on one side only; the loop below then skips items
    // missing from b.
    if (a.keys() != b.keys())
        fail("items listed change", {}, differences(items(a), items(b)));
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()))
            continue;
        const Side& x = it.value();
        const Side& y = b.value(it.key());
        if (x.volumes != y.volumes)
            fail("volumes offered change", it.key(),
                 QStringLiteral("in file order [%1], reordered [%2]")
                     .arg(x.volumes.join(QStringLiteral("; ")), y.volumes.join(QStringLiteral("; "))));
        // Whether the whole range is refused may follow which of two lines of a volume counts.
        if (x.refused != y.refused) {
            // A change in refusal is allowed when some volume of the item is given twice. Either
            // way, continue skips comparing the pages and names of a range refused on one side
            // only.
            if (!hasTwice(it.key()))
                fail("refusal of the range changes", it.key(),
                     QStringLiteral("refused in file order: %1, reordered: %2").arg(x.refused).arg(y.refused));
            continue;
        }
        if (x.pages != y.pages)
            fail("pages change", it.key(), differences(x.pages, y.pages));
        if (x.names != y.names)
            fail("lines named change", it.key(), differences(x.names, y.names));
    }
    return out;
}

Outcome run(const OrderFile& order)
{
    const Recorded recorded = record(order);
    Outcome out = judge(order, recorded);
    const std::optional<OrderFile> twin = reordered(order);
    // With no twin, only the first judgment is returned.
    if (!twin)
        return out;
    const Recorded again = record(*twin);
    const Outcome other = judge(*twin, again);
    for (Finding f : other.failures) {
        f.detail = QStringLiteral("with the lines reordered: ") + f.detail;
        out.failures << f;
    }
    out.failures += compareOrders(order, recorded, *twin, again);
    out.log << QStringLiteral("printed again with the lines in this order:\n      ") +
                   twin->lines.mid(2).join(QStringLiteral("\n      "));
    for (const QString& l : other.log)
        out.log << QStringLiteral("(reordered) ") + l;
    return out;
}

}  // namespace generated
