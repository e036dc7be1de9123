#pragma once
// The street bin of the first district: walking into it throws every carried order away, so a
// courier whose three entries nobody can take is never stuck with them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioClip;
class AudioSource;

class FoodBin : public Component {
public:
    std::shared_ptr<const AudioClip> throwAwayClip;
    Ref<AudioSource> binAudioSource;

    // Empties the carried orders and every box stack, with a sound, a haptic and a toast.
    // Nothing happens, and nothing is played, for a courier who carries nothing.
    void ThrowAwayOrders();
};
