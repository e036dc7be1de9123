/*
 * Logs each play as a record that a later stop marks, producing no sound.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioClip.h"

AudioVoiceId NullAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    // Ids start at 1 because 0 means no voice; Clear leaves the counter running.
    const AudioVoiceId voice = nextVoice_++;
    plays_.push_back({voice, clip.name, volume, loop, clock_ ? clock_() : 0.0, false});
    return voice;
}

void NullAudioOutput::Stop(AudioVoiceId voice) {
    for (PlayRecord& p : plays_) {
        if (p.voice == voice) p.stopped = true;
    }
}

std::vector<std::string> NullAudioOutput::clipNames() const {
    std::vector<std::string> names;
    names.reserve(plays_.size());
    for (const PlayRecord& p : plays_) names.push_back(p.clip);
    return names;
}
