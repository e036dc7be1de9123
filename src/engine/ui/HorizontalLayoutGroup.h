#pragma once
// Lines its active children up from left to right (tabs, counters in a bar).
#include "engine/ui/LayoutGroup.h"

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() noexcept : LayoutGroup(UiAxis::Horizontal) {}
};
