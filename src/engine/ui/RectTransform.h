#pragma once
// A widget's place: anchors and pivot relative to its parent's rect, a size and an offset.
// Its rect is computed when read, from the parent's RectTransform, or from the canvas when
// the parent is the canvas's root. A child of a layout group is placed by the group instead
// (its anchors and anchoredPosition are then unused).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};  // corner of the anchor box, 0..1 of the parent rect
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};             // the point of the own rect that anchoredPosition places, 0..1
    glm::vec2 sizeDelta{100.0f};       // canvas units added to the anchor box's size
    glm::vec2 anchoredPosition{0.0f};  // pivot's offset from the anchor box's pivot point

    // Anchors the rect to every side of the parent, `inset` canvas units inside it; keeps the pivot.
    void Stretch(float inset = 0.0f) noexcept;

    // In canvas units of its canvas. Empty (and a warning, once) when not under a canvas.
    [[nodiscard]] UiRect Rect() const;
    [[nodiscard]] UiRect ScreenRect() const;  // pixels, for hit tests and drawing
    // The rect these settings give inside `parent`, ignoring any layout group.
    [[nodiscard]] UiRect Place(const UiRect& parent) const noexcept;
    // The nearest canvas on this object or above it, or null.
    [[nodiscard]] Canvas* GetCanvas() const noexcept;

private:
    void WarnNotUnderCanvas() const;
    mutable bool warned_ = false;
};
