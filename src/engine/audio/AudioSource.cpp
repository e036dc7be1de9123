/*
 * Starts and stops voices on the scene's audio output and tracks their end by game time, so the
 * playing state does not depend on the output. Play replaces the main voice, while PlayOneShot
 * adds to a list that is pruned when the next one-shot starts. Stop ends both kinds and also runs
 * on disable.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

float Level(float value) noexcept {
    // NaN needs its own test because std::clamp would let it through.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

AudioSource::Voice AudioSource::StartVoice(const AudioClip& sound, float level, bool looping) {
    Voice voice;
    voice.looping = looping;
    voice.endsAt = scene().preciseTime() + static_cast<double>(sound.seconds());
    // With no output the id stays kNoAudioVoice, yet endsAt is set, so isPlaying still works.
    if (AudioOutput* out = scene().Service<AudioOutput>()) voice.id = out->Play(sound, level, looping);
    return voice;
}

void AudioSource::StopVoice(const Voice& voice) {
    if (voice.id == kNoAudioVoice) return;
    if (AudioOutput* out = scene().Service<AudioOutput>()) out->Stop(voice.id);
}

void AudioSource::PruneEnded() {
    const double now = scene().preciseTime();
    std::erase_if(oneShots_, [now](const Voice& v) { return now >= v.endsAt; });
}

void AudioSource::Play() {
    if (!clip || clip->empty()) {
        Log::Warning("AudioSource on '" + gameObject().name + "': Play without a clip");
        return;
    }
    if (mainPlaying_) StopVoice(main_);
    main_ = StartVoice(*clip, Level(volume), loop);
    mainPlaying_ = true;
}

void AudioSource::Stop() {
    if (mainPlaying_) StopVoice(main_);
    mainPlaying_ = false;
    for (const Voice& v : oneShots_) StopVoice(v);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.empty()) {
        Log::Warning("AudioSource on '" + gameObject().name + "': PlayOneShot of empty clip '" +
                     oneShot.name + "'");
        return;
    }
    PruneEnded();
    // The product is clamped again: volume 0.5 at scale 4 gives 2 and plays at 1.
    oneShots_.push_back(StartVoice(oneShot, Level(Level(volume) * std::max(volumeScale, 0.0f)), false));
}

bool AudioSource::isPlaying() const noexcept {
    return mainPlaying_ && (main_.looping || scene().preciseTime() < main_.endsAt);
}

void AudioSource::OnDisable() {
    Stop();
}
