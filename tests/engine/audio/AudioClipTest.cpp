/*
 * Generates short clips and measures their samples: length, range, loudness, soft edges and pitch.
 * Pitch is read by counting upward zero crossings, which works for tones and sweeps alike because
 * each period has one. Bad arguments are expected to give an empty clip that keeps its name, along
 * with a warning, and not an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

constexpr int kRate = 8000;  // small clips; the helpers do not depend on the rate

// Upward zero crossings in samples [from, to): one per period of a pure tone.
int Crossings(const AudioClip& clip, size_t from, size_t to) {
    int n = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i) {
        if (clip.samples[i - 1] < 0.0f && clip.samples[i] >= 0.0f) ++n;
    }
    return n;
}

// Uses absolute values, so a clip that swings mostly below zero is measured too. An empty clip
// gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(AudioClip, EveryHelperMakesTheLengthAskedForWithinRangeAndWithoutClicks) {
    // Full gain and sustain push the waves to the edge of the allowed range. The 0.01 s attack and
    // release are 80 samples each at this rate, just enough to bring both ends near zero.
    const AudioClip::Envelope loud{
        .attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.01f, .gain = 1.0f};
    const AudioClip squareA = AudioClip::Tone("a", 220.0f, 0.5f, loud, AudioClip::Wave::Square, kRate);
    const AudioClip squareB = AudioClip::Tone("b", 330.0f, 0.75f, loud, AudioClip::Wave::Square, kRate);
    // Holds pointers, so both squares must stay alive until the mix has been made.
    const std::array<const AudioClip*, 2> layers{&squareA, &squareB};
    const std::array<float, 4> melody{523.25f, 0.0f, 659.25f, 783.99f};
    struct Case {
        AudioClip clip;
        float seconds;
    };
    // Expected lengths follow from the arguments: four notes of 0.125 s make 0.5 s, rest included,
    // and a mix lasts as long as its longest layer, 0.75 s and not 0.5 s.
    const std::vector<Case> cases{
        {AudioClip::Tone("tone", 440.0f, 0.3f, {}, AudioClip::Wave::Sine, kRate), 0.3f},
        {AudioClip::Tone("saw", 440.0f, 0.2f, loud, AudioClip::Wave::Saw, kRate), 0.2f},
        {AudioClip::Tone("tri", 440.0f, 0.2f, loud, AudioClip::Wave::Triangle, kRate), 0.2f},
        {AudioClip::Sweep("whoosh", 200.0f, 1200.0f, 0.4f, loud, AudioClip::Wave::Sine, kRate), 0.4f},
        {AudioClip::Noise("thud", 0.15f, loud, 7, kRate), 0.15f},
        {AudioClip::Arpeggio("tune", melody, 0.125f, loud, AudioClip::Wave::Square, kRate), 0.5f},
        {AudioClip::Coin("coin", kRate), 0.14f},
        {AudioClip::Mix("both", layers), 0.75f},  // two full-level squares must not exceed 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.name);
        EXPECT_EQ(c.clip.sampleRate, kRate);
        // Rounded and not cut off, because a float product such as 0.3 * 8000 may land just under
        // the whole number 2400.
        EXPECT_EQ(c.clip.samples.size(), static_cast<size_t>(std::lround(c.seconds * kRate)));
        EXPECT_NEAR(c.clip.seconds(), c.seconds, 1.0f / kRate);
        const auto [lo, hi] = std::minmax_element(c.clip.samples.begin(), c.clip.samples.end());
        EXPECT_GE(*lo, -1.0f);
        EXPECT_LE(*hi, 1.0f);
        // A silent clip would pass the range and edge checks, so some loudness is required as
        // well.
        EXPECT_GT(Peak(c.clip), 0.2f) << "audible";
        EXPECT_LT(std::abs(c.clip.samples.front()), 0.05f) << "fades in";
        EXPECT_LT(std::abs(c.clip.samples.back()), 0.05f) << "fades out";
    }
}

TEST(AudioClip, PitchIsTheFrequencyAskedFor) {
    const AudioClip tone = AudioClip::Tone("a4", 440.0f, 1.0f, {}, AudioClip::Wave::Sine, kRate);
    // A period cut at either end may go uncounted, hence the slack of 2 in 440.
    EXPECT_NEAR(Crossings(tone, 0, tone.samples.size()), 440, 2);

    // 100 Hz rising to 400 Hz as 100 * 4^t: periods in a tenth are the pitch integrated over it,
    // about 10.7 in the first tenth and 37.4 in the last.
    const AudioClip sweep = AudioClip::Sweep("up", 100.0f, 400.0f, 1.0f, {}, AudioClip::Wave::Sine, kRate);
    const size_t tenth = sweep.samples.size() / 10;
    // Each window is 800 samples. Where a period falls across a window's edge decides whether it
    // is counted, so the result may be off by one.
    const int first = Crossings(sweep, 0, tenth),
              last = Crossings(sweep, sweep.samples.size() - tenth, sweep.samples.size());
    EXPECT_NEAR(first, 10.7, 1.0);
    EXPECT_NEAR(last, 37.4, 1.0);

    const std::array<float, 2> restThenNote{0.0f, 440.0f};
    const AudioClip arp = AudioClip::Arpeggio("rest", restThenNote, 0.5f, {}, AudioClip::Wave::Sine, kRate);
    // Two notes of 0.5 s give 8000 samples, so the second starts at 4000. The rest must be exactly
    // zero, and 440 Hz over half a second gives 220 periods.
    const size_t half = arp.samples.size() / 2;
    EXPECT_TRUE(std::all_of(arp.samples.begin(), arp.samples.begin() + static_cast<long>(half), [](float s) {
        return s == 0.0f;
    })) << "a 0 Hz note is silence";
    EXPECT_NEAR(Crossings(arp, half, arp.samples.size()), 220, 2);
}

TEST(AudioClip, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
    const AudioClip a = AudioClip::Noise("n", 0.1f, {}, 42, kRate);
    // Compared sample by sample with no tolerance: the same seed must reproduce the whole clip.
    EXPECT_EQ(a.samples, AudioClip::Noise("n", 0.1f, {}, 42, kRate).samples);
    EXPECT_NE(a.samples, AudioClip::Noise("n", 0.1f, {}, 43, kRate).samples);
}

TEST(AudioClip, BadArgumentsWarnAndGiveAnEmptyClipWithItsName) {
    // Kept as functions so that each call runs later, under its own log capture. The lengths tried
    // are zero, negative, not a number and far too long. A pitch of 0 Hz is refused for a tone
    // although it means a rest in an arpeggio, and 5000 Hz is above the 4000 Hz that a rate of
    // 8000 can carry.
    const std::vector<std::function<AudioClip()>> calls{
        [] { return AudioClip::Tone("bad", 440.0f, 0.0f); },
        [] { return AudioClip::Tone("bad", 440.0f, -1.0f); },
        [] { return AudioClip::Tone("bad", 440.0f, NAN); },
        [] { return AudioClip::Tone("bad", 440.0f, 1000.0f); },
        [] { return AudioClip::Tone("bad", 0.0f, 1.0f); },
        [] {
            return AudioClip::Tone("bad", 5000.0f, 1.0f, {}, AudioClip::Wave::Sine, kRate);
        },  // above rate / 2
        [] { return AudioClip::Tone("bad", 440.0f, 1.0f, {}, AudioClip::Wave::Sine, 100); },
        [] { return AudioClip::Sweep("bad", 440.0f, -5.0f, 1.0f); },
        [] { return AudioClip::Arpeggio("bad", {}, 0.1f); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        LogCapture log;
        const AudioClip clip = calls[i]();
        EXPECT_TRUE(clip.empty()) << "case " << i;
        EXPECT_EQ(clip.name, "bad") << "case " << i;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'bad'")) << "case " << i;
    }
}

}  // namespace
