#pragma once
// A clickable widget bound to one handler. By house convention its object is named after the
// handler ("UpgradeButtonClick"), which is the name automation presses it by. Clicks come only
// through UiEventSystem, which also decides whether it is reachable.
#include <functional>

#include "engine/core/Component.h"

class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;

    // Its own flag, active and enabled, and every CanvasGroup above allows interaction.
    [[nodiscard]] bool IsInteractable() const;

    // Its press now does something else than a moment ago (an unlock became an upgrade): for a
    // little while a pointer press on it belongs to the gesture that changed it, as one that has
    // just come up does.
    void Repurposed();
    [[nodiscard]] double repurposedAt() const noexcept { return repurposedAt_; }

private:
    double repurposedAt_ = -1.0e9;
};
