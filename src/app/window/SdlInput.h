#pragma once
// Reads the window's events: mouse and touch as the primary pointer, the direction keys and the
// gamepad's left stick as the joystick feed (through the PointerRouter), and what happened to
// the window itself, which the backend acts on between frames.
#include <SDL.h>

class PointerRouter;
class SdlGamepad;
class SdlWindow;

// What happened to the window since the last look; flags add up until the backend clears them.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    bool exposed = false;  // needs drawing again (matters while no frames run)
    bool toggleFullscreen = false;
    bool toggleOverlay = false;
    int cheatCash = 0;  // F5 / F6 presses: the developer money buttons, while the overlay shows
    int cheatTips = 0;
    int cheatPartyOrder = 0;  // F7 presses: the party order paid without an ad, while the overlay shows
    int back = 0;             // Escape presses: each closes the screen on top (or opens the settings)

    void Merge(const WindowEvents& later) noexcept;
};

class SdlInput {
public:
    // `deadZone`: the joystick's, below which the gamepad's stick counts as at rest.
    SdlInput(SdlWindow& window, SdlGamepad& pad, PointerRouter& router, float deadZone) noexcept;

    // Handles every pending event; with `waitMs` > 0 first waits up to that long for one.
    [[nodiscard]] WindowEvents Poll(int waitMs = 0);

    // The app is in the background: the window lost focus or was minimised.
    [[nodiscard]] bool backgrounded() const noexcept { return !focused_ || minimized_; }

    // What a key going down asks for. Ctrl+Q quits as closing the window does.
    static void ReadKey(const SDL_KeyboardEvent& key, WindowEvents& events) noexcept;

private:
    void Handle(const SDL_Event& event, WindowEvents& events);
    void HandleWindow(const SDL_WindowEvent& event, WindowEvents& events);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void FeedStick();

    SdlWindow& window_;
    SdlGamepad& pad_;
    PointerRouter& router_;
    float deadZone_;
    bool focused_ = true;
    bool minimized_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};
