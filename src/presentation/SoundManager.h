#pragma once
// The game's music and interface sounds. Every sound plays only while the "Sound" setting is 1;
// effects play as one-shots so overlapping ones mix.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> inst;

    Ref<AudioSource> bgAudioSource;     // the music: clip, loop and volume set on the source
    Ref<AudioSource> otherAudioSource;  // every effect plays once through it
    std::shared_ptr<const AudioClip> buttonPressClip, newBlockUnlockClip, deliveryHubClip, notEnoughCoinsClip;

    void BackGroundSound();
    void StopBgSound();
    void ButtonPressSound();
    // Also gives the success haptic, whatever the sound setting.
    void NewBlockUnlockSound();
    void DeliveryHubSound();
    void NotEnoughCoinsSound();

    [[nodiscard]] static bool SoundOn();

protected:
    void Awake() override;

private:
    // Plays `clip` once when sound is on; returns whether it played.
    bool PlayEffect(const std::shared_ptr<const AudioClip>& clip);
};
