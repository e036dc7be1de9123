#pragma once
// The four feedback patterns the game plays, their names in records and dumps, and the
// gamepad rumble each one maps to.
#include <optional>
#include <span>
#include <string_view>

enum class HapticPattern { Selection, Success, Failure, SoftImpact };

// One burst of rumble: motor strengths 0..1, then a pause before the next burst.
struct RumblePulse {
    float lowMotor = 0.0f;   // heavy, low-frequency motor
    float highMotor = 0.0f;  // light, high-frequency motor
    float seconds = 0.0f;
    float pauseAfter = 0.0f;  // seconds of stillness before the next pulse
};

// "selection", "success", "failure", "soft".
[[nodiscard]] std::string_view HapticPatternName(HapticPattern pattern) noexcept;
[[nodiscard]] std::optional<HapticPattern> HapticPatternFromName(std::string_view name) noexcept;
// The rumble a gamepad plays for the pattern, pulse by pulse.
[[nodiscard]] std::span<const RumblePulse> HapticRumble(HapticPattern pattern) noexcept;
