/*
 * Money arithmetic is checked at the edges of int: a credit or a narrowed amount that would leave
 * the range ends at the nearest limit instead of wrapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Money.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Money, CreditsStopAtTheRangeATotalHolds) {
    struct Case {
        int total;
        long long amount;
        int credited;
    };
    // The factor 3LL makes the product a long long; in plain int it would overflow before Credited
    // saw it.
    for (Case c : {Case{10, 5, 15}, Case{kMax - 1, 1, kMax}, Case{kMax - 1, 2, kMax},
                   Case{kMax, 3LL * kMax, kMax}, Case{kMin + 1, -2, kMin}, Case{-5, 5, 0}}) {
        EXPECT_EQ(Money::Credited(c.total, c.amount), c.credited) << c.total << " + " << c.amount;
    }
    EXPECT_EQ(Money::Saturate(2LL * kMax), kMax);
    EXPECT_EQ(Money::Saturate(2LL * kMin), kMin);
    EXPECT_EQ(Money::Saturate(1234), 1234);
}

}  // namespace
