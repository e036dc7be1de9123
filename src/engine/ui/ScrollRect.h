#pragma once
// A scroll view: its content, anchored at the top of this object's rect, moves up by the
// distance scrolled, from its top edge at the view's top to its bottom edge at the view's bottom
// and no further. A horizontal view does the same along x with content anchored at its left,
// which moves left. The UI event system scrolls it by the wheel and by dragging a press that
// began on it. Pair it with a RectMask on the same object to clip what lies outside.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

enum class ScrollAxis { Vertical, Horizontal };

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;  // top (left) anchor and pivot; its height (width) is the scrolled length
    ScrollAxis axis = ScrollAxis::Vertical;
    float wheelStep = 120.0f;  // canvas units per wheel notch [Limit: > 0]

    // Positive scrolls towards the content's end (the content moves up). Clamped to the ends.
    void ScrollBy(float units);
    // Moves to `units` from the start, clamped to the ends; for a caller that placed the content
    // itself and wants the view to agree.
    void ScrollTo(float units);
    [[nodiscard]] float offset() const noexcept { return offset_; }
    // How far the content reaches past the view; 0 when it fits.
    [[nodiscard]] float maxOffset() const;

private:
    float offset_ = 0.0f;
};
