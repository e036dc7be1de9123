#pragma once
// Routes the window's primary pointer and the direct stick feed (keys, gamepad) into the game's
// input. The UI comes first: a press the UI takes stays with the UI until it is released and
// never reaches the game's pointer, so tapping a button does not move the courier. While the
// direct feed is in use it holds the game's pointer at a resting spot, so the courier walks as
// if a thumb were on the screen. Script-driven input is left alone: the router acts only on
// changes of its own inputs.
#include <glm/vec2.hpp>
#include <optional>

class FloatingJoystick;
class PointerInput;
class UiEventSystem;

class PointerRouter {
public:
    // `ui` may be null: then every press goes to the game.
    PointerRouter(PointerInput& pointer, FloatingJoystick& joystick, UiEventSystem* ui) noexcept;

    // The primary pointer, in UI pixels (y down). A second press before the first is released
    // is ignored, as a second finger is.
    void Down(glm::vec2 px);
    void Move(glm::vec2 px);
    void Up(glm::vec2 px);
    // The direct feed's axis, or empty while it rests; may be given every frame.
    void SetDirect(std::optional<glm::vec2> axis);
    // Where the direct feed holds the pointer.
    void SetRestSpot(glm::vec2 px) noexcept { rest_ = px; }
    // Lets go of whatever this router holds, without a release edge (the window lost focus).
    void Release() noexcept;

    [[nodiscard]] bool uiHasPress() const noexcept { return owner_ == Owner::Ui; }

private:
    enum class Owner { None, Ui, Game };

    PointerInput& pointer_;
    FloatingJoystick& joystick_;
    UiEventSystem* ui_;
    Owner owner_ = Owner::None;
    bool direct_ = false;
    glm::vec2 last_{0.0f};  // the latest pointer position
    glm::vec2 rest_{0.0f};
};
