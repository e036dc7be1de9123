/*
 * Draws ints and floats in turn from two equally seeded generators, so each call on one needs its
 * match on the other to keep them in step.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

TEST(Random, RangesKeepTheirBoundsAndASeedReplays) {
    Random a(7), b(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = a.Range(0, 3);
        ASSERT_EQ(n, b.Range(0, 3)) << "same seed, same draws";
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3) << "upper bound excluded";
        // Staying in bounds is not enough: both ends, 0 and 2, must turn up.
        sawLow |= n == 0;
        sawTop |= n == 2;
        const float f = a.Range(1.0f, 2.0f);
        ASSERT_EQ(f, b.Range(1.0f, 2.0f));
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its low end";
    EXPECT_EQ(a.Range(-3, -2), -3);
}
