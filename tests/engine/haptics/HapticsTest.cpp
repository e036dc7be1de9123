/*
 * Sends patterns through Haptics into a recording output and checks what reached it. The result of
 * a call tells whether the pattern was passed on: it is false when haptics are off or no output is
 * set. The last test leaves Haptics aside and checks the name and rumble pulses of the patterns
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsOutput.h"

namespace {

TEST(Haptics, PatternsAreRecordedInOrderUnderTheirDumpNames) {
    RecordingHapticsOutput output;
    Haptics haptics(&output);
    EXPECT_TRUE(haptics.Selection());
    haptics.Success();
    haptics.Failure();
    haptics.SoftImpact();
    haptics.Play(HapticPattern::Selection);
    EXPECT_EQ(output.names(),
              (std::vector<std::string>{"selection", "success", "failure", "soft", "selection"}));
}

TEST(Haptics, NothingIsFeltWhenSwitchedOffOrWithoutAnOutput) {
    RecordingHapticsOutput output;
    Haptics haptics(&output);
    haptics.SetEnabled(false);
    EXPECT_FALSE(haptics.Success());
    // Switched on again first, so that the next refusal can come only from the missing output.
    haptics.SetEnabled(true);
    haptics.SetOutput(nullptr);
    EXPECT_FALSE(haptics.Failure());
    EXPECT_TRUE(output.played().empty());
}

TEST(HapticPattern, EveryPatternHasANameThatReadsBackAndARumbleAGamepadCanPlay) {
    // Listed by hand, so a new pattern is tested only once it is added here.
    for (HapticPattern p : {HapticPattern::Selection, HapticPattern::Success, HapticPattern::Failure,
                            HapticPattern::SoftImpact}) {
        const std::string name(HapticPatternName(p));
        EXPECT_EQ(HapticPatternFromName(name), p) << name;
        // Without this, an empty rumble would skip the loop below and pass unchecked.
        ASSERT_FALSE(HapticRumble(p).empty()) << name;
        for (const RumblePulse& pulse : HapticRumble(p)) {
            EXPECT_GT(pulse.seconds, 0.0f) << name;
            EXPECT_GE(pulse.pauseAfter, 0.0f) << name;
            // Testing the sum lets one motor rest while the other runs.
            EXPECT_GT(pulse.lowMotor + pulse.highMotor, 0.0f) << name << ": a pulse that is felt";
            EXPECT_LE(std::max(pulse.lowMotor, pulse.highMotor), 1.0f) << name;
            EXPECT_GE(std::min(pulse.lowMotor, pulse.highMotor), 0.0f) << name;
        }
    }
    EXPECT_EQ(HapticPatternFromName("Soft"), std::nullopt) << "names are exact";
}

}  // namespace
