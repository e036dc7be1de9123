#pragma once
// A sound held in memory as mono float samples in -1..1, and the synthesis helpers that make
// the game's sounds at start-up so that no sound files ship. Converting to a device format is
// the output's job.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioEnvelope.h"

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr float kMaxSeconds = 120.0f;  // longest clip a helper makes

    enum class Wave { Sine, Square, Triangle, Saw };

    using Envelope = AudioEnvelope;

    std::string name;
    int sampleRate = kDefaultSampleRate;
    std::vector<float> samples;

    [[nodiscard]] float seconds() const noexcept;
    [[nodiscard]] bool empty() const noexcept { return samples.empty(); }

    // Each helper returns a clip named `name`; a bad argument (a length outside
    // 0 < seconds <= kMaxSeconds, a frequency outside 0 < f < sampleRate / 2, a sample rate
    // outside 8000..192000) is a warning line and an empty clip.
    [[nodiscard]] static AudioClip Tone(std::string name, float frequency, float seconds,
                                        const Envelope& envelope = {}, Wave wave = Wave::Sine,
                                        int sampleRate = kDefaultSampleRate);
    // A tone whose pitch slides from `fromHz` to `toHz` (exponentially, so it sounds even).
    [[nodiscard]] static AudioClip Sweep(std::string name, float fromHz, float toHz, float seconds,
                                         const Envelope& envelope = {}, Wave wave = Wave::Sine,
                                         int sampleRate = kDefaultSampleRate);
    // White noise; the same seed gives the same samples on every platform.
    [[nodiscard]] static AudioClip Noise(std::string name, float seconds, const Envelope& envelope = {},
                                         std::uint32_t seed = 1, int sampleRate = kDefaultSampleRate);
    // Notes one after another, each `noteSeconds` long with its own envelope; 0 Hz is a rest.
    [[nodiscard]] static AudioClip Arpeggio(std::string name, std::span<const float> frequencies,
                                            float noteSeconds, const Envelope& envelope = {},
                                            Wave wave = Wave::Square, int sampleRate = kDefaultSampleRate);
    // The short rising two-note pickup sound.
    [[nodiscard]] static AudioClip Coin(std::string name = "coin", int sampleRate = kDefaultSampleRate);
    // Layers sounds of one sample rate, as long as the longest, clipped to -1..1. Clips of
    // another rate are left out with a warning.
    [[nodiscard]] static AudioClip Mix(std::string name, std::span<const AudioClip* const> layers);
};
