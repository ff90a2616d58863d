// What the recording printer says each page's symbols encode is what a reader decodes from the
// same orders printed to PDF, the cartons' QR images made by the real generator: the checks of
// the generated orders hold for the printed labels, not only for the layouts' calls.
#include "tests/generative/orderrun.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

TEST(GeneratedOrders, PrintedSymbolsReadAsTheRecordedOnes)
{
    // The first orders of each label type that print a little, not thousands of pages.
    QMap<oracle::Tipo, int> taken;
    int compared = 0;
    for (uint64_t seed = 1; seed <= 200 && compared < 8; ++seed) {
        const generated::OrderFile order = generated::generate(seed);
        const generated::Outcome recorded = generated::run(order);
        if (recorded.symbols.isEmpty() || recorded.symbols.size() > 30 || taken[order.tipo] >= 2)
            continue;
        ++taken[order.tipo];
        ++compared;
        SCOPED_TRACE(generated::report(order, recorded).toStdString());
        QString problem;
        const QStringList printed = generated::pdfSymbols(order, &problem);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(printed, recorded.symbols);
    }
    EXPECT_EQ(compared, 8);
}

}  // namespace
