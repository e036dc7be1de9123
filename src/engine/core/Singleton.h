#pragma once
// The rule every manager follows at creation: take the class's static slot if it is empty.
// Slots are handles, so a torn-down scene leaves them empty for the next one.
#include "engine/core/Ref.h"

template <class T>
[[nodiscard]] bool RegisterSingleton(Ref<T>& slot, T& self) noexcept {
    if (slot) return false;
    slot = Ref<T>(self);
    return true;
}
