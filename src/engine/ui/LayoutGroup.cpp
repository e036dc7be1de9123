/*
 * Computes child rects on demand from the group's rect and the children's current sizes, storing
 * nothing. ForEachSlot holds the whole layout rule and hands each rect to a visitor; Arrange
 * collects them all, while ChildRect stops at the child asked for. Sizes come from sizeDelta and
 * not from a child's Rect(), which would ask this group again and recurse without end.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

std::vector<const RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<const RectTransform*> children;
    for (const Transform* child : transform().children()) {
        const GameObject& o = child->gameObject();
        // Hidden or destroyed children leave no hole, as they count neither towards the gaps nor
        // towards the shares.
        if (!o.activeSelf() || o.isDestroyed()) continue;
        if (const auto* rect = o.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

// Works on a main axis (the flow) and a cross axis so one routine serves both groups. Along
// the flow, horizontal groups run left to right and vertical ones top to bottom (canvas y is
// up, so the vertical cursor walks downwards from the top edge).
void LayoutGroup::ForEachSlot(const UiRect& groupRect, const Visit& visit) const {
    const std::vector<const RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const int main = axis_ == UiAxis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    const glm::vec2 contentMin = groupRect.min + glm::vec2(padding.left, padding.bottom);
    const glm::vec2 contentMax = groupRect.max - glm::vec2(padding.right, padding.top);
    const glm::vec2 content = glm::max(contentMax - contentMin, glm::vec2(0.0f));
    const bool control[2] = {controlChildWidth, controlChildHeight};
    // The early return for no children keeps size() - 1 from wrapping and the next line from
    // dividing by zero. Three children in a content 320 long with spacing 10 give gaps of 20 and a
    // share of 100.
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const float share = std::max((content[main] - gaps) / static_cast<float>(children.size()), 0.0f);

    auto sizeOf = [&](const RectTransform& child) {
        glm::vec2 size = child.sizeDelta;
        if (control[main]) size[main] = share;
        if (control[cross]) size[cross] = content[cross];
        return size;
    };
    float total = gaps;
    for (const RectTransform* child : children) total += sizeOf(*child)[main];

    const glm::vec2 align = AlignFraction(childAlignment);
    const float slack = content[main] - total;
    // With a vertical content from y 0 to 400 and a total of 300, the slack is 100: align.y 1
    // starts at 400, 0.5 at 350 and 0 at 300. Slack is negative when the children overflow.
    float cursor = main == 0 ? contentMin.x + slack * align.x : contentMax.y - slack * (1.0f - align.y);
    for (const RectTransform* child : children) {
        const glm::vec2 size = sizeOf(*child);
        glm::vec2 min{0.0f};
        if (main == 0) {
            min.x = cursor;
            cursor += size.x + spacing;
        } else {
            min.y = cursor - size.y;
            cursor -= size.y + spacing;
        }
        min[cross] = contentMin[cross] + (content[cross] - size[cross]) * align[cross];
        if (!visit(*child, UiRect{min, min + size})) return;
    }
}

void LayoutGroup::Arrange(const UiRect& groupRect, std::vector<Slot>& out) const {
    ForEachSlot(groupRect, [&out](const RectTransform& child, const UiRect& rect) {
        out.push_back({&child, rect});
        return true;
    });
}

// Each call lays out from the first child again, so Arrange is the cheaper way to read many rects.
std::optional<UiRect> LayoutGroup::ChildRect(const RectTransform& child, const UiRect& groupRect) const {
    std::optional<UiRect> found;
    ForEachSlot(groupRect, [&](const RectTransform& c, const UiRect& rect) {
        if (&c != &child) return true;
        found = rect;
        return false;
    });
    return found;
}
