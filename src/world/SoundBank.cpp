#include "world/SoundBank.h"

#include <array>

namespace {
std::shared_ptr<const AudioClip> Share(AudioClip clip) { return std::make_shared<const AudioClip>(std::move(clip)); }
}  // namespace

std::shared_ptr<const AudioClip> SoundBank::OrdersThrownAway() {
    return Share(AudioClip::Sweep("orders-thrown-away", 660.0f, 196.0f, 0.22f));
}

SoundBank SoundBank::Make() {
    SoundBank bank;
    // A gentle two-bar tune in C major; rests are 0 Hz.
    constexpr std::array<float, 16> kTune{523.3f, 0.0f, 659.3f, 0.0f, 784.0f, 659.3f, 523.3f, 0.0f,
                                          587.3f, 0.0f, 698.5f, 0.0f, 880.0f, 698.5f, 587.3f, 0.0f};
    bank.music = Share(AudioClip::Arpeggio("music", kTune, 0.25f));
    bank.buttonPress = Share(AudioClip::Tone("button", 1046.5f, 0.06f));
    constexpr std::array<float, 4> kUnlock{523.3f, 659.3f, 784.0f, 1046.5f};
    bank.newBlockUnlock = Share(AudioClip::Arpeggio("new-block", kUnlock, 0.09f));
    bank.deliveryHub = Share(AudioClip::Coin("delivery-hub"));
    bank.notEnoughCoins = Share(AudioClip::Sweep("not-enough-coins", 330.0f, 165.0f, 0.25f));
    bank.orderCollected = Share(AudioClip::Sweep("order-collected", 440.0f, 880.0f, 0.12f));
    bank.deliverySuccess = Share(AudioClip::Coin("delivery-success"));
    bank.incorrectFood = Share(AudioClip::Sweep("incorrect-food", 220.0f, 110.0f, 0.3f));
    return bank;
}
