#pragma once
// A district's street bin: standing in it for a moment, while its ring fills, throws every
// carried order away, so a courier whose three entries nobody can take is never stuck with
// them. Walking past or through it costs nothing: leaving early stops and resets the ring.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class AudioClip;
class AudioSource;
class UIManager;

class FoodBin : public Component {
public:
    static constexpr float kStandSeconds = 1.0f;  // long enough that only a courier who means it stays

    std::shared_ptr<const AudioClip> throwAwayClip;
    Ref<AudioSource> binAudioSource;
    Ref<Image> fillImage;       // the ring, fill 0..1
    Ref<GameObject> uiFillObj;  // the ring's holder, shown while it fills

    // The courier entered the bin's area: the ring starts once something is carried.
    void StartThrowing();
    // The courier left: the ring stops and resets.
    void StopThrowing();
    // Empties the carried orders and every box stack, with a sound, a haptic and a toast naming
    // what went. Nothing happens, and nothing is played, for a courier who carries nothing.
    void ThrowAwayOrders();

    [[nodiscard]] bool isCourierInside() const noexcept { return courierIn_; }
    [[nodiscard]] float standSeconds() const noexcept { return dummyTime; }
    // "Thrown away: Hot dog x5, Ice cream x2": the portions of each food, in carrying order.
    [[nodiscard]] static std::string ThrownAwayText(const UIManager& ui);

protected:
    void Start() override;
    void Update() override;  // fills the ring

private:
    void ResetRing();

    bool courierIn_ = false;
    float dummyTime = 0.0f;  // seconds stood with something carried
};
