#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

float ScrollRect::maxOffset() const {
    const RectTransform* view = gameObject().GetComponent<RectTransform>();
    if (!content || view == nullptr) return 0.0f;
    return std::max(0.0f, content->Rect().size().y - view->Rect().size().y);
}

void ScrollRect::ScrollBy(float units) {
    offset_ = std::clamp(offset_ + units, 0.0f, maxOffset());
    if (content) content->anchoredPosition.y = offset_;
}
