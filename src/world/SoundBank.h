#pragma once
// The game's sounds, synthesised at start so none ship as files: the music loop, the four
// interface effects and the courier's three.
#include <memory>

#include "engine/audio/AudioClip.h"

struct SoundBank {
    std::shared_ptr<const AudioClip> music, buttonPress, newBlockUnlock, deliveryHub, notEnoughCoins;
    std::shared_ptr<const AudioClip> orderCollected, deliverySuccess, incorrectFood;

    [[nodiscard]] static SoundBank Make();
    // The food bin's own sound, played where the bin stands.
    [[nodiscard]] static std::shared_ptr<const AudioClip> OrdersThrownAway();
};
