// Example: the game's sounds synthesised at start-up, played through AudioSources into the
// recording output. Given a file name, it also writes the music loop as a 16-bit WAV file.
// Exits 1 if the plays differ from the planned ones.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace {

AudioClip MusicLoop() {
    using Wave = AudioClip::Wave;
    const AudioClip::Envelope lead{
        .attack = 0.01f, .decay = 0.08f, .sustain = 0.5f, .release = 0.05f, .gain = 0.35f};
    const AudioClip::Envelope bassEnv{
        .attack = 0.01f, .decay = 0.1f, .sustain = 0.8f, .release = 0.1f, .gain = 0.4f};
    // C major, one bar of eighths over a root-fifth bass; 0 is a rest.
    const std::array<float, 8> melody{523.25f, 659.25f, 783.99f, 659.25f, 698.46f, 0.0f, 587.33f, 493.88f};
    const std::array<float, 4> bassLine{130.81f, 196.00f, 174.61f, 196.00f};
    const AudioClip top = AudioClip::Arpeggio("top", melody, 0.25f, lead, Wave::Square);
    const AudioClip bass = AudioClip::Arpeggio("bass", bassLine, 0.5f, bassEnv, Wave::Triangle);
    const std::array<const AudioClip*, 2> layers{&top, &bass};
    return AudioClip::Mix("music", layers);
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool WriteWav(const AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : clip.samples) {
        const auto pcm = static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<std::uint16_t>(pcm), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // Set up: the output outlives the scene.
    NullAudioOutput output;
    Scene scene;
    output.SetClock([&scene] { return scene.preciseTime(); });
    scene.Provide<AudioOutput>(&output);
    FrameLoop loop(scene);

    const AudioClip coin = AudioClip::Coin();
    const AudioClip whoosh = AudioClip::Sweep("whoosh", 300.0f, 1200.0f, 0.25f);
    const AudioClip thud = AudioClip::Noise(
        "thud", 0.12f, {.attack = 0.001f, .decay = 0.05f, .sustain = 0.2f, .release = 0.05f, .gain = 0.6f});
    const AudioClip click = AudioClip::Tone("click", 1800.0f, 0.03f, {}, AudioClip::Wave::Square);

    AudioSource& music = scene.CreateObject("Music").AddComponent<AudioSource>();
    music.clip = std::make_shared<const AudioClip>(MusicLoop());
    music.loop = true;
    music.volume = 0.5f;
    AudioSource& sfx = scene.CreateObject("Sfx").AddComponent<AudioSource>();

    // Update: a few seconds of play with sounds on game events.
    music.Play();
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 10) sfx.PlayOneShot(click);
        if (frame == 30) sfx.PlayOneShot(coin, 0.8f);
        if (frame == 31) sfx.PlayOneShot(coin, 0.8f);
        if (frame == 60) sfx.PlayOneShot(whoosh);
        if (frame == 90) sfx.PlayOneShot(thud);
        loop.RunFrame(1.0f / 60.0f);
    }
    music.Stop();

    // Draw: what the headless state dump would list.
    for (const auto& p : output.plays()) {
        std::printf("%6.2f s  %-7s volume %.2f%s\n", p.time, p.clip.c_str(), static_cast<double>(p.volume),
                    p.loop ? "  (loop)" : "");
    }
    std::printf("music loop: %.2f s at %d Hz\n", static_cast<double>(music.clip->seconds()),
                music.clip->sampleRate);
    if (argc > 1 && !WriteWav(*music.clip, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::string> expected{"music", "click", "coin", "coin", "whoosh", "thud"};
    if (output.clipNames() != expected) {
        std::fprintf(stderr, "audio example: the plays differ from music, click, coin, coin, whoosh, thud\n");
        return 1;
    }
    // Tear down: the scene goes first, then the output it used.
    return 0;
}
