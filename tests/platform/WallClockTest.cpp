// The wall clock's text form: one fixed ISO 8601 UTC shape, written and read back the same under
// any language, and anything else refused rather than guessed at.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "platform/WallClock.h"

namespace {

using namespace std::chrono;

// Midnight UTC of a fixed day, so the expected texts and times don't depend on when or where the
// tests run.
constexpr sys_days kDay = sys_days{year{2026} / December / 23};

TEST(WallClock, WritesAndReadsBackTheIsoUtcForm) {
    // Besides a plain time, these cover a leap day at its last second and the zero point of the
    // system clock.
    const WallClock::TimePoint moments[] = {
        kDay + hours{7} + minutes{5},
        sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{59},
        sys_days{year{1970} / January / 1},
    };
    EXPECT_EQ(WallClock::Format(moments[0]), "2026-12-23T07:05:00Z");
    EXPECT_EQ(WallClock::Format(moments[1]), "2024-02-29T23:59:59Z");
    for (const WallClock::TimePoint m : moments) {
        // Parse returns an optional, and an empty one never equals a time, so a refused text fails
        // here as well.
        EXPECT_EQ(WallClock::Parse(WallClock::Format(m)), m) << WallClock::Format(m);
    }
}

TEST(WallClock, RefusesAnyOtherText) {
    // The cases cover missing parts, a trailing space, regional orders and dates or times out of
    // range. The last two have exactly the right length, so counting characters is not enough:
    // every digit position must hold a digit, and a sign doesn't count.
    for (const char* text :
         {"", "2026-12-23", "2026-12-23 07:05:00", "2026-12-23T07:05:00", "2026-12-23T07:05:00Z ",
          "23/12/2026 07:05:00", "12/23/2026 7:05:00 AM", "2026-02-30T00:00:00Z", "2026-13-01T00:00:00Z",
          "2026-12-23T24:00:00Z", "2026-12-23T07:60:00Z", "2026-12-23T07:05:60Z", "2026-12-2aT07:05:00Z",
          "+026-12-23T07:05:00Z"}) {
        EXPECT_FALSE(WallClock::Parse(text).has_value()) << "'" << text << "'";
    }
}

TEST(WallClock, ASetClockStandsStillUntilMovedAndThenFollowsTheSystemAgain) {
    WallClock clock;
    const WallClock::TimePoint start = kDay + hours{7};
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(minutes{90});
    EXPECT_EQ(clock.Now(), start + minutes{90});
    // Steps add up and may go backwards: 90 minutes forward and 120 back leave the clock 30
    // minutes before its start.
    clock.Advance(-hours{2});
    EXPECT_EQ(clock.Now(), start - minutes{30});
    clock.FollowSystem();
    const auto system = floor<seconds>(system_clock::now());
    EXPECT_LE(abs(clock.Now() - system), seconds{5});
}

TEST(WallClock, AClockFollowingGameTimeCountsWholeGameSecondsFromItsStart) {
    WallClock clock;
    const WallClock::TimePoint start = kDay + hours{7};
    double game = 0.0;
    // The lambda captures `game` by reference, so assigning to it below moves the clock without
    // another call.
    clock.FollowGameTime(start, [&game] { return game; });
    // Fractions are cut off, not rounded, so 59.99 counts as 59. A negative or NaN game time
    // counts as zero, which keeps the clock from falling before its start.
    const std::pair<double, seconds> cases[] = {{0.0, seconds{0}},
                                                {59.99, seconds{59}},
                                                {3600.5, seconds{3600}},
                                                {-1.0, seconds{0}},
                                                {NAN, seconds{0}}};
    for (const auto& [at, passed] : cases) {
        game = at;
        EXPECT_EQ(clock.Now(), start + passed) << at;
    }
    game = 10.0;
    // Advance shifts the clock but keeps its source: five minutes added plus ten game seconds
    // gives start + 5:10.
    clock.Advance(minutes{5});
    EXPECT_EQ(clock.Now(), start + minutes{5} + seconds{10}) << "moved on, still following game time";
    clock.FollowSystem();
    // The two readings are taken at slightly different moments, hence a tolerance instead of
    // equality.
    EXPECT_LE(abs(clock.Now() - floor<seconds>(system_clock::now())), seconds{5});
}

}  // namespace
