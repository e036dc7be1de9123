/*
 * Writes the scrolled distance straight into the content's anchoredPosition on the scroll axis;
 * both ways to scroll end in ScrollTo, which works out the limit afresh each time.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

float ScrollRect::maxOffset() const {
    const RectTransform* view = gameObject().GetComponent<RectTransform>();
    if (!content || view == nullptr) return 0.0f;
    const int along = axis == ScrollAxis::Vertical ? 1 : 0;
    // Content 900 long in a view of 600 can scroll by 300.
    return std::max(0.0f, content->Rect().size()[along] - view->Rect().size()[along]);
}

void ScrollRect::ScrollBy(float units) {
    ScrollTo(offset_ + units);
}

void ScrollRect::ScrollTo(float units) {
    offset_ = std::clamp(units, 0.0f, maxOffset());
    if (!content) return;
    if (axis == ScrollAxis::Vertical)
        content->anchoredPosition.y = offset_;
    else
        content->anchoredPosition.x = -offset_;
}
