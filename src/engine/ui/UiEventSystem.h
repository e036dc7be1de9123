#pragma once
// Delivers pointer clicks to buttons. A click is a press and a release over the same button;
// it reaches the topmost widget that takes clicks under the pointer (drawn last: later canvas,
// later sibling, deeper in the tree) and then the nearest enabled Button on it or above it,
// which must be interactable. Widgets that take clicks: an enabled Image with raycastTarget,
// or an enabled Button. Inactive objects and subtrees under a CanvasGroup with alpha 0 or
// blocksRaycasts off take none and block none. Automation presses buttons by name through the
// same delivery. A press that began over a scroll view and moves further than a few pixels
// becomes a drag: it scrolls the view with the pointer and no longer clicks.
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/core/Ref.h"

class Button;
class GameObject;
class Scene;
class ScrollRect;

class UiEventSystem {
public:
    explicit UiEventSystem(Scene& scene) noexcept : scene_(scene) {}

    // Starts a press on the button under the pointer, if any. True when the pointer is over a
    // widget that takes clicks, so input under the UI (the joystick) should leave it alone.
    bool PointerDown(glm::vec2 screenPx);
    // Ends the press. True when it clicked: the release is over the pressed button, which is
    // still interactable.
    bool PointerUp(glm::vec2 screenPx);
    // The held press moved (no effect without one).
    void PointerMove(glm::vec2 screenPx);
    // Scrolls the scroll view under the pointer by `notches` of the wheel, positive towards the
    // content's start (a wheel turned away from the user). True when a view was there.
    bool Wheel(glm::vec2 screenPx, float notches);
    static constexpr float kDragSlopPx = 12.0f;  // a press moving less is still a click
    // Clicks the topmost reachable, interactable button whose object is named `name`, wherever
    // it is on screen. False (and a warning) when there is none.
    [[nodiscard]] bool ClickByName(std::string_view name);

    // The topmost widget under the pointer that takes clicks, or null.
    [[nodiscard]] GameObject* RaycastTop(glm::vec2 screenPx) const;
    // The button a click at `screenPx` would reach, or null.
    [[nodiscard]] Button* ButtonAt(glm::vec2 screenPx) const;

private:
    static void Deliver(Button& button);

    [[nodiscard]] ScrollRect* ViewAt(glm::vec2 screenPx) const;

    Scene& scene_;
    Ref<Button> pressed_;
    Ref<ScrollRect> dragView_;  // the view under the held press, if any
    glm::vec2 downAt_{0.0f}, lastAt_{0.0f};
    bool dragging_ = false;
};
