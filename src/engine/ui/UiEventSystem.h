#pragma once
// Delivers pointer clicks to buttons. A click is a press and a release over the same button;
// it reaches the topmost widget that takes clicks under the pointer (drawn last: later canvas,
// later sibling, deeper in the tree) and then the nearest enabled Button on it or above it,
// which must be interactable. Widgets that take clicks: an enabled Image with raycastTarget,
// or an enabled Button. Inactive objects and subtrees under a CanvasGroup with alpha 0 or
// blocksRaycasts off take none and block none. Automation presses buttons by name through the
// same delivery. A press that began over a scroll view and moves further than a few pixels
// becomes a drag: it scrolls the view with the pointer and no longer clicks.
//
// A button that has just come up under the pointer (its screen just opened, a screen over that
// spot of it just closed) takes no press until it has stayed there for kSettleSeconds of
// frame time: such a press belongs to the gesture that changed the screen, as the second tap of
// a double tap whose first tap opened a screen does. The state of the screen is noted once a
// frame (NoteFrame) from the first pointer press on, so a run no pointer touches (headless,
// scripted) pays nothing for it; until a frame has been noted every button takes presses.
// The same holds for a button whose press has just changed what it does (Button::Repurposed).
// Presses by name are deliberate and exempt.
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiTypes.h"

class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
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
    // Of the buttons on screen whose objects bear one of `names`, the one drawn on top, whether
    // or not it can be pressed now; null when none shows.
    [[nodiscard]] Button* TopmostNamed(std::span<const std::string_view> names) const;
    // Clicks `button` as a tap at its centre would, when such a tap reaches it. False when
    // something covers it or it cannot be pressed.
    bool ClickIfReachable(Button& button);

    // Notes what a press would reach where, once a frame after the frame's changes (from the
    // first pointer press on).
    void NoteFrame();
    // Long enough to cover the second tap of a quick double tap with room to spare.
    static constexpr double kSettleSeconds = 0.4;

private:
    // A widget that takes clicks, with the button a click on it reaches (null for none).
    struct Target {
        UiRect rect;
        Ref<Button> button;
        bool own = false;  // the widget is the button's own
    };
    // The click targets topmost first, unchanged from `since` until the next layout's since.
    struct Layout {
        double since = 0.0;
        std::vector<Target> targets;
    };

    // What reaches a widget from above it: whether its groups let it take clicks, and the
    // button a click on it goes to.
    struct Reach {
        bool clicks = true;
        Button* button = nullptr;
    };
    void NoteWidget(GameObject& o, Reach reach, std::vector<Target>& out);
    void NoteChildren(GameObject& o, Reach reach, std::vector<Target>& out);

    void Note();  // adds the current layout when it differs from the last
    static void Deliver(Button& button);
    // True when every layout noted from `from` on had `button` on top at the point of it that is
    // under `screenPx` now. A button that moved (a list scrolled, a tween) keeps its place; one
    // that appeared, or that something covered there, does not.
    [[nodiscard]] bool SteadySince(const Button& button, glm::vec2 screenPx, double from) const;

    [[nodiscard]] ScrollRect* ViewAt(glm::vec2 screenPx) const;

    Scene& scene_;
    Ref<Button> pressed_;
    Ref<ScrollRect> dragView_;  // the view under the held press, if any
    glm::vec2 downAt_{0.0f}, lastAt_{0.0f};
    double pressedTime_ = 0.0;
    bool dragging_ = false;
    bool noting_ = false;          // a pointer has pressed: frames are noted from then on
    bool framesNoted_ = false;     // the frame loop has noted a frame since
    std::vector<Layout> layouts_;  // oldest first; the first covers the start of the settle time
    std::vector<Layout> spare_;    // pruned layouts, kept for their buffers
    std::vector<Canvas*> canvases_;
    std::vector<CanvasGroup*> groups_;
};
