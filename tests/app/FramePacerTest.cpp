// Real-time pacing of the window's frames, on a clock the test turns by hand.
#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {

// Drives FramePacer through clock and sleep callbacks it controls, so a stall or a minute in the
// background costs no real waiting. A test moves `now` forward by the time a frame took, then
// calls NextStep(). A sleep is recorded and also moves `now`, as a real one would, so the step
// measured after it includes the sleep. The callbacks capture `this`, so a FakeTime has to outlive
// its pacer and stay at the same address.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;

    FramePacer Pacer(bool vsync) {
        return FramePacer(
            vsync, [this] { return now; },
            [this](double seconds) {
                sleeps.push_back(seconds);
                now += seconds;
            });
    }
};

TEST(FramePacer, StepsAreTheRealTimeBetweenFramesClampedAndNominalAfterARestart) {
    FakeTime time;
    FramePacer pacer = time.Pacer(true);
    EXPECT_FLOAT_EQ(pacer.NextStep(), 1.0f / 60.0f) << "the first frame has nothing to measure";
    time.now += 0.025;
    EXPECT_NEAR(pacer.NextStep(), 0.025f, 1e-6f);
    time.now += 3.0;  // a stall
    EXPECT_FLOAT_EQ(pacer.NextStep(), FramePacer::kMaxStep);
    EXPECT_NEAR(pacer.lastFrameSeconds(), 3.0, 1e-9);
    // Without the restart the minute below would be measured like the stall above and come out as
    // kMaxStep.
    pacer.Restart();
    time.now += 60.0;  // paused in the background
    EXPECT_FLOAT_EQ(pacer.NextStep(), 1.0f / 60.0f);
    EXPECT_TRUE(time.sleeps.empty()) << "vsync paces the frames itself";
}

TEST(FramePacer, WithoutAWaitingVsyncItSleepsOutEachFrameToSixtyAFrameRate) {
    FakeTime time;
    FramePacer capped = time.Pacer(false);
    (void)capped.NextStep();
    time.now += 0.004;  // a fast frame
    // The frame took 4 ms, so the pacer sleeps the remaining 12.67 ms and returns a step covering
    // both, 16.67 ms.
    EXPECT_NEAR(capped.NextStep(), 1.0f / 60.0f, 1e-6f);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 1.0 / 60.0 - 0.004, 1e-9);
    time.now += 0.03;  // a slow frame is not slowed further
    EXPECT_NEAR(capped.NextStep(), 0.03f, 1e-6f);
    EXPECT_EQ(time.sleeps.size(), 1u);

    FakeTime virtualDisplay;
    FramePacer vsync = virtualDisplay.Pacer(true);
    // One call more than kVsyncProbeFrames, because the first call has no earlier frame to
    // measure.
    for (int i = 0; i <= FramePacer::kVsyncProbeFrames; ++i) {
        virtualDisplay.now += 0.001;  // the swap returns at once
        (void)vsync.NextStep();
    }
    EXPECT_TRUE(vsync.capping()) << "a vsync that never waits is no pacing";
    virtualDisplay.now += 0.001;
    EXPECT_NEAR(vsync.NextStep(), 1.0f / 60.0f, 1e-6f);
}

TEST(FramePacer, UncappedItNeverSleepsVsyncOrNot) {
    for (const bool vsync : {false, true}) {
        FakeTime time;
        FramePacer pacer = time.Pacer(vsync);
        pacer.Uncap();
        (void)pacer.NextStep();
        // Twice the probe length, to go well past the point where an unwaiting vsync turns capping
        // on.
        for (int frame = 0; frame < 2 * FramePacer::kVsyncProbeFrames; ++frame) {
            time.now += 0.001;
            EXPECT_NEAR(pacer.NextStep(), 0.001f, 1e-6f);
        }
        EXPECT_TRUE(time.sleeps.empty()) << "vsync " << vsync;
        EXPECT_FALSE(pacer.capping());
    }
}

}  // namespace
