// A few hundred generated orders, every item printed: each line's labels print under its own
// codes or the line is named, and nothing prints that no line asked for.
#include "tests/generative/orderrun.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratedOrders, EveryLinePrintsUnderItsOwnCodesOrIsNamed)
{
    const generated::Settings settings;
    generated::Tally tally;
    int reported = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const generated::OrderFile order = generated::generate(seed, settings);
        const generated::Outcome outcome = generated::run(order);
        tally.add(order, outcome);
        // The first few failing orders in full; the figures name a seed for every kind.
        if (!outcome.failures.isEmpty() && reported++ < 3)
            ADD_FAILURE() << generated::report(order, outcome).toStdString();
    }
    EXPECT_EQ(tally.failedOrders(), 0) << tally.figures().toStdString();
}

}  // namespace
