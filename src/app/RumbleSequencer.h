#pragma once
// Plays a haptic pattern's rumble pulses one after another in real time. A new pattern cuts
// what is left of the old one, and a pulse whose time has wholly passed (a long frame) is
// skipped rather than felt late.
#include <cstddef>
#include <functional>
#include <span>

#include "engine/haptics/HapticPattern.h"

class RumbleSequencer {
public:
    using Motor = std::function<void(const RumblePulse&)>;

    // Starts `pattern` at `now` (seconds) and sends its first pulse.
    void Start(HapticPattern pattern, double now, const Motor& motor);
    // Sends the pulse that is due at `now`, if any. Call once a frame.
    void Update(double now, const Motor& motor);
    [[nodiscard]] bool busy() const noexcept { return next_ < pulses_.size(); }

private:
    std::span<const RumblePulse> pulses_;
    std::size_t next_ = 0;
    double nextAt_ = 0.0;  // start of pulses_[next_]
};
