#pragma once
// Haptic feedback as gamepad rumble, pulse by pulse (see HapticRumble). Every pattern is also
// passed on to a recorder (may be null), so a windowed run keeps the same record as a headless one.
#include <functional>

#include "app/RumbleSequencer.h"
#include "engine/haptics/HapticsOutput.h"

class SdlGamepad;

class SdlHaptics final : public HapticsOutput {
public:
    using Clock = std::function<double()>;  // real seconds

    SdlHaptics(SdlGamepad& pad, HapticsOutput* recorder, Clock clock);

    void Play(HapticPattern pattern) override;
    // Sends the next pulse when it is due; once a frame.
    void Update();

private:
    SdlGamepad& pad_;
    HapticsOutput* recorder_;
    Clock clock_;
    RumbleSequencer sequencer_;
};
