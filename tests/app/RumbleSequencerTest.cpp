// Haptic patterns played on a gamepad's motors pulse by pulse in real time.
#include <gtest/gtest.h>

#include <vector>

#include "app/RumbleSequencer.h"

namespace {

struct Motor {
    std::vector<RumblePulse> felt;
    // The callback captures this object's address, so the Motor has to stay in place while a sink
    // is in use. Each call makes a new callback, and all of them append to the same list.
    RumbleSequencer::Motor sink() {
        return [this](const RumblePulse& p) { felt.push_back(p); };
    }
};

// Exact float comparison works only while a pulse reaches the motor with its table values
// unchanged. The pause is not compared.
bool Same(const RumblePulse& a, const RumblePulse& b) {
    return a.lowMotor == b.lowMotor && a.highMotor == b.highMotor && a.seconds == b.seconds;
}

TEST(RumbleSequencer, PulsesPlayInTurnAtTheirTimesAndANewPatternCutsTheOldShort) {
    const std::span<const RumblePulse> failure = HapticRumble(HapticPattern::Failure);
    ASSERT_EQ(failure.size(), 3u);
    Motor motor;
    RumbleSequencer sequencer;
    sequencer.Start(HapticPattern::Failure, 10.0, motor.sink());
    ASSERT_EQ(motor.felt.size(), 1u);
    // The second pulse is due once the first pulse and its pause are over, so the test probes 1 ms
    // before and after that moment.
    const double second = 10.0 + failure[0].seconds + failure[0].pauseAfter;
    sequencer.Update(second - 0.001, motor.sink());
    EXPECT_EQ(motor.felt.size(), 1u) << "still in the first pulse's pause";
    sequencer.Update(second + 0.001, motor.sink());
    ASSERT_EQ(motor.felt.size(), 2u);
    EXPECT_TRUE(Same(motor.felt[1], failure[1]));

    // Failure still has its third pulse to come here. The final count of 3 is two Failure pulses
    // plus one Selection pulse.
    sequencer.Start(HapticPattern::Selection, second + 0.01, motor.sink());
    sequencer.Update(second + 1.0, motor.sink());
    ASSERT_EQ(motor.felt.size(), 3u) << "the rest of the failure pattern is dropped";
    EXPECT_TRUE(Same(motor.felt[2], HapticRumble(HapticPattern::Selection)[0]));
    EXPECT_FALSE(sequencer.busy());
}

TEST(RumbleSequencer, APulseWhoseTimeHasPassedIsSkippedNotFeltLate) {
    const std::span<const RumblePulse> failure = HapticRumble(HapticPattern::Failure);
    Motor motor;
    RumbleSequencer sequencer;
    sequencer.Start(HapticPattern::Failure, 0.0, motor.sink());
    // A long frame lands inside the third pulse: the second is over and is not sent.
    const double third = 2.0 * (failure[0].seconds + failure[0].pauseAfter);
    // Doubling the first pulse's length and pause gives the third's start only if the second has
    // the same timing. Start sent pulse 0, so two felt pulses mean that pulse 1 was dropped.
    sequencer.Update(third + 0.001, motor.sink());
    ASSERT_EQ(motor.felt.size(), 2u);
    EXPECT_TRUE(Same(motor.felt[1], failure[2]));
}

}  // namespace
