/*
 * Synthesizes short sounds as float samples kept within -1..1. Tone, Sweep, Noise and Arpeggio
 * first check their arguments and, on a bad one, log a warning and return a named clip without
 * samples, so callers get a clip either way. The pitched builders go through Render, which shapes
 * an oscillator with the envelope; Coin is a fixed Arpeggio, and Mix adds finished clips together.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

// Runs first in the builders' checks, because FrequencyOk derives its upper limit from the rate.
bool RateOk(const std::string& name, int rate) {
    if (rate >= kMinRate && rate <= kMaxRate) return true;
    Log::Warning("AudioClip '" + name + "': sample rate " + std::to_string(rate) + " outside 8000..192000");
    return false;
}

bool LengthOk(const std::string& name, float seconds) {
    // Written as what is accepted, so a NaN length fails too. The upper bound also limits how much
    // memory a clip can take.
    if (seconds > 0.0f && seconds <= AudioClip::kMaxSeconds) return true;
    Log::Warning("AudioClip '" + name + "': length " + std::to_string(seconds) + " s outside 0..120");
    return false;
}

// A tone at or above half the sample rate cannot be represented and would fold back as a lower
// one; at 8000 Hz the limit is just under 4000. With allowRest, exactly 0 means silence.
bool FrequencyOk(const std::string& name, float hz, int rate, bool allowRest) {
    if (allowRest && hz == 0.0f) return true;
    if (hz > 0.0f && hz < static_cast<float>(rate) / 2.0f) return true;
    Log::Warning("AudioClip '" + name + "': frequency " + std::to_string(hz) + " Hz outside 0..rate/2");
    return false;
}

// One period of `wave` at phase 0..1.
float Shape(AudioClip::Wave wave, double phase) noexcept {
    // Keeps only the fraction, so Render may let its phase grow past 1 without wrapping it.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case AudioClip::Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case AudioClip::Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case AudioClip::Wave::Triangle:
            // Climbs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back through 0 at
            // 0.75, meeting the next period without a jump.
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case AudioClip::Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0);
    }
    return 0.0f;
}

// Rounds instead of truncating, so a float length a hair under a whole sample does not lose one:
// 0.07 s at 44100 Hz gives 3087.
size_t SampleCount(float seconds, int rate) noexcept {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate));
}

AudioClip Empty(std::string name, int rate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = rate;
    return clip;
}

// Renders an oscillator whose frequency at time t is `hzAt(t)`; the phase is accumulated so a
// changing pitch does not click.
template <class HzAt>
void Render(AudioClip& clip, float seconds, const AudioClip::Envelope& env, AudioClip::Wave wave, HzAt hzAt) {
    const size_t n = SampleCount(seconds, clip.sampleRate);
    clip.samples.resize(n);
    const double dt = 1.0 / clip.sampleRate;
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) * dt);
        clip.samples[i] = std::clamp(Shape(wave, phase) * env.At(t, seconds), -1.0f, 1.0f);
        // Advanced after the sample is written, so the first sample is at phase 0. Summing hzAt(t)
        // * dt keeps the wave continuous, where computing hz * t afresh would jump as hz changes.
        phase += static_cast<double>(hzAt(t)) * dt;
    }
}

}  // namespace

float AudioClip::seconds() const noexcept {
    // A refused clip keeps the rate it was given, which may be 0 or negative, hence the guard.
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(samples.size()) / sampleRate) : 0.0f;
}

AudioClip AudioClip::Tone(std::string name, float frequency, float seconds, const Envelope& envelope,
                          Wave wave, int sampleRate) {
    AudioClip clip = Empty(std::move(name), sampleRate);
    // The checks short-circuit, so a call with several bad arguments logs only the first.
    if (!RateOk(clip.name, sampleRate) || !LengthOk(clip.name, seconds) ||
        !FrequencyOk(clip.name, frequency, sampleRate, false)) {
        return clip;
    }
    Render(clip, seconds, envelope, wave, [frequency](float) { return frequency; });
    return clip;
}

AudioClip AudioClip::Sweep(std::string name, float fromHz, float toHz, float seconds,
                           const Envelope& envelope, Wave wave, int sampleRate) {
    AudioClip clip = Empty(std::move(name), sampleRate);
    if (!RateOk(clip.name, sampleRate) || !LengthOk(clip.name, seconds) ||
        !FrequencyOk(clip.name, fromHz, sampleRate, false) ||
        !FrequencyOk(clip.name, toHz, sampleRate, false)) {
        return clip;
    }
    // The pitch moves by equal ratios in equal times, which the ear hears as an even glide. From
    // 200 to 800 Hz the ratio is 4, so halfway the pitch is 200 * 4^0.5 = 400 Hz, not 500. Both
    // ends are above 0 by now, so the division is defined.
    const float ratio = toHz / fromHz;
    Render(clip, seconds, envelope, wave, [=](float t) { return fromHz * std::pow(ratio, t / seconds); });
    return clip;
}

// The same seed, length, rate and envelope repeat the same noise.
AudioClip AudioClip::Noise(std::string name, float seconds, const Envelope& envelope, std::uint32_t seed,
                           int sampleRate) {
    AudioClip clip = Empty(std::move(name), sampleRate);
    if (!RateOk(clip.name, sampleRate) || !LengthOk(clip.name, seconds)) return clip;
    const size_t n = SampleCount(seconds, sampleRate);
    clip.samples.resize(n);
    // xorshift32: its output is fixed by the algorithm, unlike the standard distributions.
    std::uint32_t state = seed == 0 ? 1u : seed;
    for (size_t i = 0; i < n; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2, and
        // the subtraction moves that to -1 up to just under 1.
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
        const float t = static_cast<float>(static_cast<double>(i) / sampleRate);
        clip.samples[i] = std::clamp(white * envelope.At(t, seconds), -1.0f, 1.0f);
    }
    return clip;
}

// Plays the notes one after another, each with its own full envelope; a frequency of 0 is a rest
// of the same length.
AudioClip AudioClip::Arpeggio(std::string name, std::span<const float> frequencies, float noteSeconds,
                              const Envelope& envelope, Wave wave, int sampleRate) {
    AudioClip clip = Empty(std::move(name), sampleRate);
    if (frequencies.empty()) {
        Log::Warning("AudioClip '" + clip.name + "': an arpeggio needs at least one note");
        return clip;
    }
    // The limit applies to the whole run, not to one note: 2 notes of 0.07 s are checked as 0.14
    // s.
    if (!RateOk(clip.name, sampleRate) ||
        !LengthOk(clip.name, noteSeconds * static_cast<float>(frequencies.size()))) {
        return clip;
    }
    // Checked before rendering starts, so one bad note gives an empty clip and not a cut-off tune.
    for (float hz : frequencies) {
        if (!FrequencyOk(clip.name, hz, sampleRate, true)) return clip;
    }
    const size_t perNote = SampleCount(noteSeconds, sampleRate);
    clip.samples.reserve(perNote * frequencies.size());
    AudioClip note = Empty(clip.name, sampleRate);
    for (float hz : frequencies) {
        // Clears the scratch note left from the previous pass; for a rest these zeros are the
        // result.
        note.samples.assign(perNote, 0.0f);
        if (hz > 0.0f) Render(note, noteSeconds, envelope, wave, [hz](float) { return hz; });
        note.samples.resize(perNote, 0.0f);
        clip.samples.insert(clip.samples.end(), note.samples.begin(), note.samples.end());
    }
    return clip;
}

// Two notes of 0.07 s make a clip of about 0.14 s.
AudioClip AudioClip::Coin(std::string name, int sampleRate) {
    static constexpr float kNotes[] = {987.77f, 1318.51f};  // B5 then E6
    const Envelope envelope{
        .attack = 0.002f, .decay = 0.04f, .sustain = 0.5f, .release = 0.03f, .gain = 0.5f};
    return Arpeggio(std::move(name), kNotes, 0.07f, envelope, Wave::Square, sampleRate);
}

// Null layers are skipped; with no layer left, the result is an empty clip at the default rate.
AudioClip AudioClip::Mix(std::string name, std::span<const AudioClip* const> layers) {
    AudioClip clip = Empty(std::move(name), kDefaultSampleRate);
    const AudioClip* first = nullptr;
    // The first non-null layer sets the rate of the result, so layer order decides which rate the
    // others must match.
    for (const AudioClip* layer : layers) {
        if (layer) {
            first = layer;
            break;
        }
    }
    if (!first) return clip;
    clip.sampleRate = first->sampleRate;
    for (const AudioClip* layer : layers) {
        if (!layer) continue;
        // Samples are added index by index without resampling, so a layer at another rate would
        // play at the wrong pitch and speed.
        if (layer->sampleRate != clip.sampleRate) {
            Log::Warning("AudioClip '" + clip.name + "': layer '" + layer->name +
                         "' has another sample rate, left out");
            continue;
        }
        // Grows with silence to the longest layer so far; shorter layers simply stop adding.
        if (layer->samples.size() > clip.samples.size()) clip.samples.resize(layer->samples.size(), 0.0f);
        for (size_t i = 0; i < layer->samples.size(); ++i) clip.samples[i] += layer->samples[i];
    }
    // Clamped once after all layers are summed, so opposite values can still cancel: 0.8 + 0.6 -
    // 0.5 gives 0.9, where clamping after each layer would give 0.5.
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}
