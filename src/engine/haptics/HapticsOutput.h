#pragma once
// Where haptic feedback goes: a gamepad's rumble in a window (see HapticRumble), a recording
// in headless runs and tests.
#include "engine/haptics/HapticPattern.h"

class HapticsOutput {
public:
    virtual ~HapticsOutput() = default;
    virtual void Play(HapticPattern pattern) = 0;

protected:
    HapticsOutput() = default;
    HapticsOutput(const HapticsOutput&) = default;
    HapticsOutput& operator=(const HapticsOutput&) = default;
};
