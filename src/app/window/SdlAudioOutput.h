#pragma once
// The windowed game's sound: SDL2_mixer on the default audio device. Each distinct clip is
// converted to the device's format once and kept; voices play on mixer channels, looping or
// not. Every play and stop is also passed on to a recorder (may be null), whose voice numbers
// the game then sees, so a windowed run keeps the same record of its sounds as a headless one.
// With no audio device it runs silent after one warning line. The music is the game's own
// looping voice like any other, so it follows the game's sound setting.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kChannels = 32;  // voices at once

    explicit SdlAudioOutput(AudioOutput* recorder = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    [[nodiscard]] bool open() const noexcept { return open_; }

    [[nodiscard]] AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioVoiceId voice) override;

    // Holds every voice where it is (the app went to the background) or lets them go on.
    void SetPaused(bool paused);

    // The game's voices sounding now.
    [[nodiscard]] int voicesPlaying() const;
    // Distinct clips converted so far.
    [[nodiscard]] int conversions() const noexcept { return static_cast<int>(sounds_.size()); }

private:
    struct Sound;

    // Empty when the device is open, else why not.
    [[nodiscard]] static std::string OpenDevice();

    [[nodiscard]] const Sound* Converted(const AudioClip& clip);
    // Starts `clip` on a free channel; returns the channel used, or -1.
    int StartOn(const AudioClip& clip, float volume, bool loop);

    AudioOutput* recorder_;
    bool open_ = false;
    int rate_ = 0;
    std::uint16_t format_ = 0;
    int deviceChannels_ = 0;
    AudioVoiceId nextVoice_ = 1;
    std::unordered_map<std::string, std::unique_ptr<Sound>> sounds_;
    std::vector<AudioVoiceId> owners_;  // the voice on each mixer channel, kNoAudioVoice for none
};
