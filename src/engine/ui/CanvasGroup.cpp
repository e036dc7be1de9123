/*
 * Combines the settings of the enabled groups on an object and its ancestors. The static queries
 * share one upward walk and recompute their answer on each call, so a changed group or parent
 * counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Calls `visit` with every enabled group from `object` up to the scene root.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    // The walk does not stop at a canvas, so groups above a nested canvas still affect its
    // widgets.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        t->gameObject().ForEachComponent<CanvasGroup>([&visit](const CanvasGroup& group) {
            if (group.enabled()) visit(group);
        });
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) noexcept {
    // std::clamp would pass NaN through, since its comparisons with NaN are false.
    alpha_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha() const {
    return EffectiveAlphaOf(gameObject());
}

float CanvasGroup::EffectiveAlphaOf(const GameObject& object) {
    float product = 1.0f;
    // Two nested groups at 0.5 give 0.25; with no enabled group the result stays 1.
    ForEachGroupAbove(object, [&product](const CanvasGroup& g) { product *= g.alpha(); });
    return product;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(
        object, [&interactable](const CanvasGroup& g) { interactable = interactable && g.interactable; });
    return interactable;
}

bool CanvasGroup::TakesClicks(const GameObject& object) {
    bool blocks = true;
    float product = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) {
        blocks = blocks && g.blocksRaycasts;
        product *= g.alpha();
    });
    return blocks && product > 0.0f;
}
