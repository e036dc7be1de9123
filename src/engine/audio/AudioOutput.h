#pragma once
// Where sounds go: the app supplies one through scene.Provide<AudioOutput>() (the device
// mixer in a window, NullAudioOutput headless) and keeps it alive until the scene is gone,
// since sources stop their voices as they are destroyed. Game code reaches it through AudioSource.
#include <cstdint>

class AudioClip;

using AudioVoiceId = std::uint32_t;  // 0 is no voice
inline constexpr AudioVoiceId kNoAudioVoice = 0;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip now at `volume` [Limit: 0..1]. The clip need only live during the call:
    // an output copies or converts what it keeps. Returns kNoAudioVoice when it cannot play.
    [[nodiscard]] virtual AudioVoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Stopping a voice that has already ended, or kNoAudioVoice, does nothing.
    virtual void Stop(AudioVoiceId voice) = 0;

protected:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = default;
    AudioOutput& operator=(const AudioOutput&) = default;
};
