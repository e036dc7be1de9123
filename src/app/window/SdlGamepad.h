#pragma once
// The first game controller plugged in: its left stick feeds the joystick and its motors give
// the haptic feedback. Controllers may come and go while the game runs; with none, the stick
// reads zero and rumble does nothing.
#include <SDL.h>

#include <glm/vec2.hpp>

struct RumblePulse;

class SdlGamepad {
public:
    SdlGamepad();
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    // Takes controller added and removed events; ignores the rest.
    void Handle(const SDL_Event& event);
    // Axis space, +H right, +V up, each -1..1.
    [[nodiscard]] glm::vec2 leftStick() const noexcept;
    void Rumble(const RumblePulse& pulse);
    [[nodiscard]] bool connected() const noexcept { return pad_ != nullptr; }

private:
    void Open(int deviceIndex);
    void Close();

    bool ready_ = false;  // the controller subsystem started
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID id_ = -1;
};
