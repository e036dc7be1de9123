/*
 * Checks that the music clip lasts about eight seconds, is loud enough without exceeding 1, and
 * joins end to start smoothly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "world/SoundBank.h"

namespace {

TEST(SoundBank, TheMusicLoopsWithoutAClickAndStaysInRange) {
    const SoundBank bank = SoundBank::Make();
    const AudioClip& music = *bank.music;
    ASSERT_FALSE(music.empty());
    EXPECT_NEAR(music.seconds(), 8.0f, 0.01f);
    float peak = 0.0f;
    // The absolute value counts negative swings too: -0.6 raises the peak to 0.6.
    for (float s : music.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f) << "audible";
    EXPECT_LE(peak, 1.0f);
    // The seam: the last sample runs into the first.
    EXPECT_LT(std::abs(music.samples.back() - music.samples.front()), 0.01f);
}

}  // namespace
