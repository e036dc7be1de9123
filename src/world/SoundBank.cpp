/*
 * Synthesises the game's sounds from note tables, sweeps and tones, and hands them out as shared,
 * read-only clips. The music is two arpeggios, melody and bass, mixed into one clip. Each call
 * builds its clips anew, so a caller should keep the result.
 */
#include "world/SoundBank.h"

#include <array>

namespace {

std::shared_ptr<const AudioClip> Share(AudioClip clip) {
    return std::make_shared<const AudioClip>(std::move(clip));
}

constexpr float kNoteSeconds = 0.25f;
// A bass note lasts as long as eight melody notes, 2 s. Thus 32 melody notes and 4 bass notes both
// fill 8 s, and a change to one table needs a matching change to the other.
constexpr float kChordSeconds = 8 * kNoteSeconds;

// I - vi - IV - V in C, each chord's tones broken into eight notes (Hz).
constexpr std::array<float, 32> kMelody{
    261.63f, 329.63f, 392.00f, 523.25f, 392.00f, 329.63f, 261.63f, 392.00f,  // C
    220.00f, 261.63f, 329.63f, 440.00f, 329.63f, 261.63f, 220.00f, 329.63f,  // Am
    174.61f, 220.00f, 261.63f, 349.23f, 261.63f, 220.00f, 174.61f, 261.63f,  // F
    196.00f, 246.94f, 293.66f, 392.00f, 293.66f, 246.94f, 196.00f, 293.66f,  // G
};
// One note per chord, an octave below the first melody note of that chord: 130.81 is half of
// 261.63.
constexpr std::array<float, 4> kBass{130.81f, 110.00f, 87.31f, 98.00f};

// A gentle arpeggio over a bass line through four chords: eight seconds that loop without a seam.
AudioClip Music() {
    const AudioEnvelope pluck{
        .attack = 0.01f, .decay = 0.12f, .sustain = 0.35f, .release = 0.08f, .gain = 0.35f};
    const AudioEnvelope pad{.attack = 0.08f, .decay = 0.4f, .sustain = 0.6f, .release = 0.4f, .gain = 0.4f};
    const AudioClip melody =
        AudioClip::Arpeggio("music-melody", kMelody, kNoteSeconds, pluck, AudioClip::Wave::Triangle);
    const AudioClip bass =
        AudioClip::Arpeggio("music-bass", kBass, kChordSeconds, pad, AudioClip::Wave::Sine);
    // Holds pointers to the two local clips, so both must stay alive until the mix is made.
    const std::array<const AudioClip*, 2> layers{&melody, &bass};
    return AudioClip::Mix("music", layers);
}

}  // namespace

std::shared_ptr<const AudioClip> SoundBank::OrdersThrownAway() {
    return Share(AudioClip::Sweep("orders-thrown-away", 660.0f, 196.0f, 0.22f));
}

SoundBank SoundBank::Make() {
    SoundBank bank;
    bank.music = Share(Music());
    bank.buttonPress = Share(AudioClip::Tone("button", 1046.5f, 0.06f));
    // Four rising notes of 0.09 s, 0.36 s in all.
    constexpr std::array<float, 4> kUnlock{523.3f, 659.3f, 784.0f, 1046.5f};
    bank.newBlockUnlock = Share(AudioClip::Arpeggio("new-block", kUnlock, 0.09f));
    bank.deliveryHub = Share(AudioClip::Coin("delivery-hub"));
    bank.notEnoughCoins = Share(AudioClip::Sweep("not-enough-coins", 330.0f, 165.0f, 0.25f));
    bank.orderCollected = Share(AudioClip::Sweep("order-collected", 440.0f, 880.0f, 0.12f));
    bank.deliverySuccess = Share(AudioClip::Coin("delivery-success"));
    bank.incorrectFood = Share(AudioClip::Sweep("incorrect-food", 220.0f, 110.0f, 0.3f));
    return bank;
}
