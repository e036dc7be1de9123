#pragma once
// A sound emitter on an object: its own clip (music, a loop, a sound replayed on demand) and
// one-shot sounds layered over it. It plays through the scene's AudioOutput service and keeps
// its own notion of playing by game time, so game code behaves the same with any output or
// with none (then it plays silently).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // [Limit: 0..1], clamped when a sound starts
    bool loop = false;

    // Restarts the source's own clip; a missing or empty clip is a warning and nothing plays.
    void Play();
    // Stops the source's clip and its one-shots.
    void Stop();
    // Plays `oneShot` once at volume * volumeScale without interrupting the source's clip.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // The source's own clip is sounding (looping, or not yet at its end); one-shots do not count.
    [[nodiscard]] bool isPlaying() const noexcept;

protected:
    void OnDisable() override;  // a disabled source falls silent, as does a destroyed one

private:
    struct Voice {
        AudioVoiceId id = kNoAudioVoice;
        double endsAt = 0.0;  // game seconds; looping voices never end
        bool looping = false;
    };
    [[nodiscard]] Voice StartVoice(const AudioClip& sound, float level, bool looping);
    void StopVoice(const Voice& voice);
    void PruneEnded();

    Voice main_;
    bool mainPlaying_ = false;
    std::vector<Voice> oneShots_;
};
