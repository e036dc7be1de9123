/*
 * Walks the pulses along a planned timeline and sends at most one per call, the one whose span
 * contains `now`.
 */
#include "app/RumbleSequencer.h"

void RumbleSequencer::Start(HapticPattern pattern, double now, const Motor& motor) {
    pulses_ = HapticRumble(pattern);
    next_ = 0;
    nextAt_ = now;
    Update(now, motor);
}

void RumbleSequencer::Update(double now, const Motor& motor) {
    while (next_ < pulses_.size() && now >= nextAt_) {
        const RumblePulse& pulse = pulses_[next_++];
        const double startedAt = nextAt_;
        // Counting from the planned start, not from `now`, keeps late frames from stretching the
        // pattern.
        nextAt_ += static_cast<double>(pulse.seconds) + static_cast<double>(pulse.pauseAfter);
        if (now < startedAt + static_cast<double>(pulse.seconds)) {
            motor(pulse);
            return;
        }
    }
}
