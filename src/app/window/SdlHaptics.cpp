/*
 * Hands each pattern to the recorder, if there is one, then starts it on the sequencer, whose
 * pulses go to the gamepad. Play and Update must read the same clock.
 */
#include "app/window/SdlHaptics.h"

#include <utility>

#include "app/window/SdlGamepad.h"

SdlHaptics::SdlHaptics(SdlGamepad& pad, HapticsOutput* recorder, Clock clock)
    : pad_(pad), recorder_(recorder), clock_(std::move(clock)) {}

void SdlHaptics::Play(HapticPattern pattern) {
    if (recorder_) recorder_->Play(pattern);
    sequencer_.Start(pattern, clock_(), [this](const RumblePulse& pulse) { pad_.Rumble(pulse); });
}

void SdlHaptics::Update() {
    if (!sequencer_.busy()) return;
    sequencer_.Update(clock_(), [this](const RumblePulse& pulse) { pad_.Rumble(pulse); });
}
