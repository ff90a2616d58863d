// What the recording printer says each page's symbols encode is what a reader decodes from the
// same orders printed to PDF, the cartons' QR images made by the real generator: the checks of
// the generated orders hold for the printed labels, not only for the layouts' calls.
#include "tests/generative/orderrun.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

TEST(GeneratedOrders, PrintedSymbolsReadAsTheRecordedOnes)
{
    constexpr int kDpi = 300;
    constexpr double kSplit = 75;  // the right-hand labels start 100 mm across
    // The first orders of each label type that print a little, not thousands of pages.
    QMap<oracle::Tipo, int> taken;
    int compared = 0;
    for (uint64_t seed = 1; seed <= 200 && compared < 8; ++seed) {
        const generated::OrderFile order = generated::generate(seed);
        const generated::Outcome recorded = generated::run(order);
        if (recorded.pages.isEmpty() || recorded.pages.size() > 30 || taken[order.tipo] >= 2)
            continue;
        ++taken[order.tipo];
        ++compared;
        SCOPED_TRACE(generated::report(order, recorded).toStdString());
        QString problem;
        const QVector<QImage> printed = generated::pdfPages(order, kDpi, &problem);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        ASSERT_EQ(printed.size(), recorded.pages.size());
        for (qsizetype page = 0; page < printed.size(); ++page) {
            SCOPED_TRACE(QStringLiteral("page %1").arg(page + 1).toStdString());
            bool column[2] = {false, false};
            for (const generated::Symbol& symbol : recorded.pages[page]) {
                EXPECT_EQ(generated::readSymbol(printed[page], kDpi, symbol).toStdString(), symbol.code.toStdString());
                column[symbol.mm.x() >= kSplit ? 1 : 0] = true;
            }
            // No symbol where the recording has none.
            if (order.tipo != oracle::Tipo::Corrugado) {
                if (!column[0]) {
                    EXPECT_EQ(generated::readBand(printed[page], kDpi, 0, kSplit).toStdString(), "");
                }
                if (!column[1]) {
                    EXPECT_EQ(generated::readBand(printed[page], kDpi, kSplit, 158).toStdString(), "");
                }
            }
        }
    }
    EXPECT_EQ(compared, 8);
}

}  // namespace
