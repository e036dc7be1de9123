#pragma once
// The rule every manager follows at creation: take the class's static slot if it is empty.
// Slots are handles, so a torn-down scene leaves them empty for the next one.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

template <class T>
[[nodiscard]] bool RegisterSingleton(Ref<T>& slot, T& self) noexcept {
    if (slot) return false;
    slot = Ref<T>(self);
    return true;
}

// A later instance is ignored: it stays in the scene, disabled, so it never starts, updates or
// hears the app's notices, and cannot run a manager's work a second time or write the save
// without one. Returns whether `self` took the slot.
template <class T>
bool RegisterSingletonOrStandDown(Ref<T>& slot, T& self) {
    if (RegisterSingleton(slot, self)) return true;
    Log::Warning("A second manager of one kind on " + Log::Quote(self.gameObject().name) +
                 " is ignored; the first one stays in charge");
    self.SetEnabled(false);
    return false;
}
