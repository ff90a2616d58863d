#include "platform/x11.h"

#include <gtest/gtest.h>

namespace {

// The server's clock counts milliseconds in 32 bits and wraps after 49.7 days: a key pressed
// just after the wrap comes after the input of just before it, though its number is smaller.
TEST(ServerTime, LaterAcrossTheWrap)
{
    struct Case {
        quint32 a, b;
        bool later;
    };
    const Case cases[] = {
        {1000, 500, true},
        {500, 1000, false},
        {700, 700, false},
        {5, 0xFFFFFFF0u, true},  // 21 ms after the wrap
        {0xFFFFFFF0u, 5, false},
        {0x7FFFFFFFu, 0, true},   // 24.8 days on: still later
        {0x80000001u, 0, false},  // more than that: taken for one before
    };
    for (const Case& c : cases)
        EXPECT_EQ(x11::isLater(c.a, c.b), c.later) << c.a << " after " << c.b;
}

}  // namespace
