#pragma once
// Base of the layout groups: places its active children that have a RectTransform one after
// another along one axis inside its padded rect, in child order. Positions are computed when a
// child's rect is read, so they are right in the frame children are added or hidden.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

class RectTransform;

class LayoutGroup : public Component {
public:
    UiPadding padding;
    float spacing = 0.0f;  // canvas units between neighbours
    UiAlign childAlignment = UiAlign::TopLeft;
    // Off: a child keeps its own sizeDelta on that axis. On: across the flow a child fills the
    // padded rect; along it the children share the padded rect equally.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    struct Slot {
        const RectTransform* child = nullptr;
        UiRect rect;  // canvas units
    };
    // The children it lays out and their rects, in order, inside the group's rect `groupRect`.
    void Arrange(const UiRect& groupRect, std::vector<Slot>& out) const;
    // The rect of `child` inside `groupRect`, or nothing when this group does not place it.
    [[nodiscard]] std::optional<UiRect> ChildRect(const RectTransform& child, const UiRect& groupRect) const;

    [[nodiscard]] UiAxis axis() const noexcept { return axis_; }

protected:
    explicit LayoutGroup(UiAxis axis) noexcept : axis_(axis) {}

private:
    using Visit = std::function<bool(const RectTransform&, const UiRect&)>;  // false stops
    void ForEachSlot(const UiRect& groupRect, const Visit& visit) const;
    [[nodiscard]] std::vector<const RectTransform*> LaidOutChildren() const;

    UiAxis axis_;
};
