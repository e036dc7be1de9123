/*
 * Computes a note's loudness at one moment from its phase times and levels.
 */
#include "engine/audio/AudioEnvelope.h"

#include <algorithm>

float AudioEnvelope::At(float t, float length) const noexcept {
    if (t < 0.0f || t >= length) return 0.0f;
    float a = std::max(attack, 0.0f), d = std::max(decay, 0.0f), r = std::max(release, 0.0f);
    const float needed = a + d + r;
    // Defaults need 0.105 s, so a 0.0525 s note halves each phase.
    if (needed > length && needed > 0.0f) {
        const float squeeze = length / needed;
        a *= squeeze;
        d *= squeeze;
        r *= squeeze;
    }
    const float s = std::clamp(sustain, 0.0f, 1.0f);
    float level = s;
    // Strict comparisons skip zero-length phases, so no division by zero occurs.
    if (t < a) {
        level = t / a;
    } else if (t < a + d) {
        level = 1.0f - (1.0f - s) * (t - a) / d;
    }
    const float untilEnd = length - t;
    if (untilEnd < r) level *= untilEnd / r;
    return std::clamp(gain, 0.0f, 1.0f) * level;
}
