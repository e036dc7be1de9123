#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies down the tree, and it can make the
// buttons below it non-interactable or let clicks pass through them. A disabled group has no
// effect.
#include "engine/core/Component.h"

class GameObject;

class CanvasGroup : public Component {
public:
    bool interactable = true;    // false: buttons below do not react (they still block clicks)
    bool blocksRaycasts = true;  // false: nothing below takes or blocks clicks

    [[nodiscard]] float alpha() const noexcept { return alpha_; }
    void SetAlpha(float value) noexcept;  // clamped to 0..1

    // This group's alpha times that of every group above it.
    [[nodiscard]] float EffectiveAlpha() const;

    // The product of the alphas of the enabled groups on `object` and above it.
    [[nodiscard]] static float EffectiveAlphaOf(const GameObject& object);
    // False when an enabled group on `object` or above it is not interactable.
    [[nodiscard]] static bool InteractableOf(const GameObject& object);
    // False when an enabled group on `object` or above it lets clicks through or has faded
    // the subtree to nothing.
    [[nodiscard]] static bool TakesClicks(const GameObject& object);

private:
    float alpha_ = 1.0f;
};
