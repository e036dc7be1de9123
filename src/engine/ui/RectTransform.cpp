/*
 * Resolves a widget's rect by recursion up the tree: Rect() gets the parent's rect, lets an
 * enabled layout group on the parent place the widget, and otherwise falls back to Place().
 * ScreenRect() converts the result through the nearest canvas. Rects are not cached, so a read
 * costs a walk up to the canvas and sees changes at once.
 */
#include "engine/ui/RectTransform.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

// With inset 10, pivot x 0 and a parent 100 wide, sizeDelta -20 leaves a width of 80 and the
// offset 10 * (1 - 0) puts the left edge at 10 and the right at 90.
void RectTransform::Stretch(float inset) noexcept {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = glm::vec2(-2.0f * inset);
    // Keeps the pivot (it matters to whoever scales the widget); the offset centres the inset.
    anchoredPosition = inset * (glm::vec2(1.0f) - 2.0f * pivot);
}

UiRect RectTransform::Place(const UiRect& parent) const noexcept {
    const glm::vec2 boxMin = parent.min + anchorMin * parent.size();
    const glm::vec2 boxMax = parent.min + anchorMax * parent.size();
    // Equal anchors give a box of no size, so sizeDelta is then the whole size. In a parent from 0
    // to 200, the default anchors, pivot and size put the pivot at 100 and the rect from 50 to
    // 150.
    const glm::vec2 size = (boxMax - boxMin) + sizeDelta;
    const glm::vec2 pivotAt = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - size * pivot;
    return {min, min + size};
}

UiRect RectTransform::Rect() const {
    GameObject& self = gameObject();
    // The canvas's root spans the canvas whatever its own settings say.
    if (const auto* own = self.GetComponent<Canvas>()) return own->CanvasRect();
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        WarnNotUnderCanvas();
        return {};
    }
    const GameObject& above = parent->gameObject();
    UiRect parentRect;
    if (const auto* rect = above.GetComponent<RectTransform>()) {
        parentRect = rect->Rect();
    } else if (const auto* canvas = above.GetComponent<Canvas>()) {
        parentRect = canvas->CanvasRect();
    } else {
        WarnNotUnderCanvas();
        return {};
    }
    if (const auto* group = above.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
        // The group skips inactive children, so the rect of a hidden child comes from its own
        // anchors.
        if (const std::optional<UiRect> slot = group->ChildRect(*this, parentRect)) return *slot;
    }
    return Place(parentRect);
}

UiRect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        WarnNotUnderCanvas();
        return {};
    }
    return canvas->ToScreen(Rect());
}

Canvas* RectTransform::GetCanvas() const noexcept {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

void RectTransform::WarnNotUnderCanvas() const {
    if (warned_) return;
    warned_ = true;
    Log::Warning("RectTransform on '" + gameObject().name + "' is not under a Canvas; its rect is empty");
}
