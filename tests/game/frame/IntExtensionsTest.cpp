/*
 * Checks the suffix CnvOrdinalNum gives for each integer in a table that includes zero, negative
 * numbers and the smallest int.
 */
#include <gtest/gtest.h>

#include "game/frame/IntExtensions.h"

namespace game {
namespace {

TEST(IntExtensionsTest, OrdinalSuffixes) {
    struct Case {
        int n;
        const char* suffix;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, even
    // before the minus sign is applied.
    const Case cases[] = {
        {1, "st"},
        {21, "st"},
        {101, "st"},
        {111, "st"},
        {2, "nd"},
        {22, "nd"},
        {112, "nd"},
        {3, "rd"},
        {113, "rd"},
        {4, "th"},
        {11, "th"},
        {12, "th"},
        {13, "th"},
        {20, "th"},
        {0, "th"},
        {-1, "th"},
        {-2, "th"},
        {-11, "th"},
        {-2147483647 - 1, "th"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExtensions::CnvOrdinalNum(c.n), c.suffix) << c.n;
    }
}

}  // namespace
}  // namespace game
