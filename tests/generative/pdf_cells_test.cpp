// The generated carton orders with texts wider than their cells, printed to PDF through the print
// command in the real font: every word lies in the cell the label's rules draw around it and
// prints at 6 points or more. The recording printer measures every letter alike; a "W" is twice
// as wide as that in the real font, which is where a text once ran over the column divider.
#include "tests/generative/orderrun.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratedOrders, PrintedCartonTextsLieInTheirCellsInTheRealFont)
{
    int compared = 0;
    for (uint64_t seed = 1; seed <= 2000 && compared < 6; ++seed) {
        const generated::OrderFile order = generated::generate(seed);
        if (order.tipo != oracle::Tipo::Corrugado)
            continue;
        const QStringList shapes = generated::shapesOf(order);
        if (!shapes.contains(QStringLiteral("campaign of 20 characters or more")) &&
            !shapes.contains(QStringLiteral("grid line of 30 characters or more")))
            continue;
        // The frame as the recording printer saw it drawn: the same on every carton page.
        const generated::Recorded recorded = generated::record(order);
        QVector<QRectF> rules;
        for (const generated::Entry& e : recorded.entries)
            for (const generated::PrintRun& run : e.runs)
                for (const RecordingPrinter::Page& page : run.pages)
                    for (const RecordingPrinter::Op& op : page.ops)
                        if (rules.size() < 17 && op.kind == RecordingPrinter::Kind::Box)
                            rules << QRectF(op.x, op.y, op.width, op.height);
        if (rules.isEmpty() || recorded.entries.size() > 4)
            continue;
        ++compared;
        SCOPED_TRACE("seed " + std::to_string(seed));
        QString problem;
        const QVector<QVector<generated::PdfWord>> pages = generated::pdfWords(order, &problem);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        ASSERT_FALSE(pages.isEmpty());
        for (qsizetype p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            // "Total:" prints at 12 points: a word's height to its size.
            double twelve = 0;
            for (const generated::PdfWord& w : pages[p])
                if (w.text == QStringLiteral("Total:"))
                    twelve = w.mm.height();
            ASSERT_GT(twelve, 0);
            for (const generated::PdfWord& w : pages[p]) {
                EXPECT_EQ(outOfCell(w.mm, rules).toStdString(), "") << w.text.toStdString();
                EXPECT_GE(12 * w.mm.height() / twelve, 5.9) << w.text.toStdString() << " under 6 points";
            }
        }
    }
    EXPECT_EQ(compared, 6);
}

}  // namespace
