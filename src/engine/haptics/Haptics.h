#pragma once
// The game's one way to give haptic feedback: the four patterns, switched off as a whole by
// the player's setting, sent to whatever HapticsOutput the app attached. The app provides it
// as a service; with no output attached a pattern is simply not felt.
#include "engine/haptics/HapticPattern.h"

class HapticsOutput;

class Haptics {
public:
    explicit Haptics(HapticsOutput* output = nullptr) noexcept : output_(output) {}

    // The output must outlive this façade, or be detached with SetOutput(nullptr).
    void SetOutput(HapticsOutput* output) noexcept { output_ = output; }
    void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }

    // True when the pattern went to an output.
    bool Play(HapticPattern pattern);
    bool Selection() { return Play(HapticPattern::Selection); }
    bool Success() { return Play(HapticPattern::Success); }
    bool Failure() { return Play(HapticPattern::Failure); }
    bool SoftImpact() { return Play(HapticPattern::SoftImpact); }

private:
    HapticsOutput* output_;
    bool enabled_ = true;
};
