#pragma once
// The silent output of headless runs and tests: records every play and stop so that tests
// and the state dump can list the sounds the game made.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"

class NullAudioOutput final : public AudioOutput {
public:
    struct PlayRecord {
        AudioVoiceId voice = kNoAudioVoice;
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        double time = 0.0;  // game seconds, from the clock
        bool stopped = false;
    };

    // `clock` gives game seconds for each record (typically the scene's preciseTime); none: 0.
    explicit NullAudioOutput(std::function<double()> clock = {}) : clock_(std::move(clock)) {}
    // The output is made before the scene it outlives, so its clock is often set afterwards.
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    [[nodiscard]] AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioVoiceId voice) override;

    [[nodiscard]] const std::vector<PlayRecord>& plays() const noexcept { return plays_; }
    // The clip names played so far, in order.
    [[nodiscard]] std::vector<std::string> clipNames() const;
    void Clear() noexcept { plays_.clear(); }

private:
    std::function<double()> clock_;
    std::vector<PlayRecord> plays_;
    AudioVoiceId nextVoice_ = 1;
};
