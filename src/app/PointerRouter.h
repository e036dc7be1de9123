#pragma once
// Routes the window's primary pointer and the direct stick feed (keys, gamepad) into the game's
// input. The UI comes first: a press the UI takes stays with the UI until it is released and
// never reaches the game's pointer, so tapping a button does not move the courier. While the
// direct feed is in use it holds the game's pointer at a resting spot, so the courier walks as
// if a thumb were on the screen. Script-driven input is left alone: the router acts only on
// changes of its own inputs.
//
// The pointer comes from the mouse and from touch. Some desktops report a touchscreen tap twice,
// as a touch and as an ordinary mouse press at the same spot, before, during or after the touch;
// both would click. A press belongs to the source that began it, and a press from the other
// source at the same spot just after it is that tap's echo: it is dropped with its release.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

enum class PointerSource { Mouse, Touch };

class FloatingJoystick;
class PointerInput;
class UiEventSystem;

class PointerRouter {
public:
    // `ui` may be null: then every press goes to the game.
    PointerRouter(PointerInput& pointer, FloatingJoystick& joystick, UiEventSystem* ui) noexcept;

    // The primary pointer, in UI pixels (y down); `ms` is when the event happened, in the
    // window's millisecond clock. A second press before the first is released is ignored, as a
    // second finger is.
    void Down(glm::vec2 px, PointerSource source = PointerSource::Mouse, std::uint32_t ms = 0);
    void Move(glm::vec2 px, PointerSource source = PointerSource::Mouse);
    void Up(glm::vec2 px, PointerSource source = PointerSource::Mouse, std::uint32_t ms = 0);
    // The mouse wheel turned by `notches` (positive away from the user), at the latest position.
    void Wheel(float notches);
    // The direct feed's axis, or empty while it rests; may be given every frame.
    void SetDirect(std::optional<glm::vec2> axis);
    // Where the direct feed holds the pointer.
    void SetRestSpot(glm::vec2 px) noexcept { rest_ = px; }
    // Lets go of whatever this router holds, without a release edge (the window lost focus).
    void Release() noexcept;

    [[nodiscard]] bool uiHasPress() const noexcept { return owner_ == Owner::Ui; }

private:
    enum class Owner { None, Ui, Game };
    struct Lift {
        PointerSource source;
        glm::vec2 at;
        std::uint32_t ms;
    };
    [[nodiscard]] bool IsEcho(glm::vec2 px, PointerSource source, std::uint32_t ms) const noexcept;

    PointerInput& pointer_;
    FloatingJoystick& joystick_;
    UiEventSystem* ui_;
    Owner owner_ = Owner::None;
    PointerSource source_ = PointerSource::Mouse;  // of the press held now
    std::optional<Lift> lastLift_;                 // the last press that ended by a release
    std::optional<PointerSource> echo_;            // a source whose press is being dropped until it lifts
    bool direct_ = false;
    glm::vec2 last_{0.0f};  // the latest pointer position
    glm::vec2 rest_{0.0f};
};
