#pragma once
// The courier's carried boxes seen through: while the shown stack stands between the camera and
// a waiting customer near the courier (its ground ring or its figure), the boxes are drawn faded,
// as a building in the camera's way is, so the player sees the customer the courier is about
// to touch. Sits on the camera.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"

class Customer;
class StackHandler;

class SeeThroughStack : public Component {
public:
    float nearDistance = 6.0f;  // customers this far from the courier count, world units [Limit: > 0]
    float fadedAlpha = 0.35f;   // the boxes' opacity while faded [Limit: 0..1]

    // True while the boxes are drawn faded.
    [[nodiscard]] bool faded() const noexcept { return faded_ != 0; }

protected:
    void LateUpdate() override;  // after the tweens have placed the boxes this frame
    void OnDisable() override;

private:
    struct FadedBox {
        Ref<GameObject> box;
        std::vector<Material> materials;  // as they were before the fade
        bool outline = false;
    };

    [[nodiscard]] static StackHandler* ShownStack();
    // Whether a box of `stack` lies on a line from the camera to a point of a customer near it.
    [[nodiscard]] bool CoversACustomer(const StackHandler& stack) const;
    [[nodiscard]] bool Covers(const StackHandler& stack, const Customer& customer) const;
    [[nodiscard]] bool BoxOnLine(const GameObject& box, const glm::vec3& eye, const glm::vec3& point) const;
    void Fade(const StackHandler& stack);
    void Restore();
    static void GiveBack(const FadedBox& faded);  // the box's own look again

    // The first faded_ are the boxes faded now; the slots after them are kept, with their lists,
    // so that fading again allocates nothing.
    std::vector<FadedBox> fadedBoxes_;
    std::size_t faded_ = 0;
};
