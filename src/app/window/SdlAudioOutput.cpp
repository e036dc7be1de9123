/*
 * Plays clips on mixer channels, or stays silent when no device opens while still handing out
 * voice ids. Play takes the id from the recorder if there is one, else from its own counter;
 * StartOn then fetches the converted clip from the cache and starts it on a free channel. The
 * owners list ties a channel to the voice last started on it, which is how Stop finds what to
 * halt. Cached sounds hold the bytes the mixer reads, so they stay until the destructor.
 */
#include "app/window/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/BitCast.h"
#include "engine/core/Log.h"

struct SdlAudioOutput::Sound {
    std::vector<Uint8> bytes;  // device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    // The chunk only borrows the bytes, so this frees the chunk alone; the vector releases its
    // memory afterwards.
    ~Sound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;

// Clips are made at start-up and replayed often; the key must tell two clips of one name apart.
std::string ClipKey(const AudioClip& clip) {
    // Each sample's bits are mixed in by position, so reordered samples give another hash. This
    // walks the whole clip on every lookup, cached or not.
    std::uint64_t hash = 1469598103934665603ull;
    for (float sample : clip.samples) {
        hash = (hash ^ BitCast<std::uint32_t>(sample)) * 1099511628211ull;
    }
    return clip.name + "/" + std::to_string(clip.sampleRate) + "/" + std::to_string(clip.samples.size()) +
           "/" + std::to_string(hash);
}

// Volumes outside 0..1 are clamped: 0.5 gives 64 of 128, and 1.5 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioOutput* recorder) : recorder_(recorder) {
    if (const std::string why = OpenDevice(); !why.empty()) {
        Log::Warning("no audio device (" + why + "); running silent");
        return;
    }
    // The device may open with other values than those requested, and Converted must target the
    // real ones.
    Mix_QuerySpec(&rate_, &format_, &deviceChannels_);
    Mix_AllocateChannels(kChannels);
    // Without a device this list stays empty, so the loop in Stop finds nothing to halt.
    owners_.assign(kChannels, kNoAudioVoice);
    open_ = true;
}

std::string SdlAudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    // Opening the default device of a machine that has none makes the sound library print a
    // page of errors; an empty device list (as opposed to an unknown one, -1) spares that.
    std::string why;
    if (SDL_GetNumAudioDevices(0) == 0) {
        why = "none found";
    } else if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kChunkFrames) != 0) {
        why = Mix_GetError();
    }
    // Balances the init above; the destructor skips its own quit when the device never opened.
    if (!why.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    sounds_.clear();  // chunks go before the device
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudioOutput::Sound* SdlAudioOutput::Converted(const AudioClip& clip) {
    const std::string key = ClipKey(clip);
    if (auto found = sounds_.find(key); found != sounds_.end()) return found->second.get();
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format_,
                                         static_cast<Uint8>(deviceChannels_), rate_);
    // A clip that fails is not cached, so the next play tries again and warns again.
    if (needed < 0) {
        Log::Warning("cannot convert the sound '" + clip.name + "': " + SDL_GetError());
        return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    const size_t inBytes = clip.samples.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // samples are 4000 bytes, and a len_mult of 4 makes that 16000.
    sound->bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(sound->bytes.data(), clip.samples.data(), inBytes);
    size_t outBytes = inBytes;
    if (needed == 1) {
        cvt.buf = sound->bytes.data();
        cvt.len = static_cast<int>(inBytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning("cannot convert the sound '" + clip.name + "': " + SDL_GetError());
            return nullptr;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Trim before the chunk takes the pointer, as a later resize could move the bytes. Moving the
    // unique_ptr into the cache leaves them where they are.
    sound->bytes.resize(outBytes);
    sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(outBytes));
    if (!sound->chunk) {
        Log::Warning("cannot load the sound '" + clip.name + "': " + Mix_GetError());
        return nullptr;
    }
    return sounds_.emplace(key, std::move(sound)).first->second.get();
}

int SdlAudioOutput::StartOn(const AudioClip& clip, float volume, bool loop) {
    const Sound* sound = clip.empty() ? nullptr : Converted(clip);
    if (!sound) return -1;
    const int used = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
    if (used < 0 || used >= kChannels) return -1;  // every channel busy: this one is not heard
    // A channel keeps its volume from one sound to the next, so it is set on every start.
    Mix_Volume(used, MixerVolume(volume));
    // Drops the previous voice's claim; Play records the new owner once it has the channel.
    owners_[static_cast<size_t>(used)] = kNoAudioVoice;
    return used;
}

AudioVoiceId SdlAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    const AudioVoiceId voice = recorder_ ? recorder_->Play(clip, volume, loop) : nextVoice_++;
    if (!open_ || voice == kNoAudioVoice) return voice;
    const int channel = StartOn(clip, volume, loop);
    if (channel >= 0) owners_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioOutput::Stop(AudioVoiceId voice) {
    if (voice == kNoAudioVoice) return;
    if (recorder_) recorder_->Stop(voice);
    // A channel reused since then has a new owner, so an old voice never stops a newer sound.
    for (size_t channel = 0; channel < owners_.size(); ++channel) {
        if (owners_[channel] != voice) continue;
        owners_[channel] = kNoAudioVoice;
        Mix_HaltChannel(static_cast<int>(channel));
    }
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

// The mixer counts a paused channel as playing, so SetPaused does not change this number.
int SdlAudioOutput::voicesPlaying() const {
    if (!open_) return 0;
    int playing = 0;
    for (int channel = 0; channel < kChannels; ++channel) playing += Mix_Playing(channel) != 0 ? 1 : 0;
    return playing;
}
