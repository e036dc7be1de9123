#pragma once
// Stacks its active children from the top down (rows of upgrades, a list of carried orders).
#include "engine/ui/LayoutGroup.h"

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() noexcept : LayoutGroup(UiAxis::Vertical) {}
};
