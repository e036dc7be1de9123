/*
 * Empties SDL's event queue and sorts it three ways: pointer calls to the router, window and key
 * requests into the WindowEvents handed back, and the remaining events to the gamepad. Once the
 * queue is empty, each poll also feeds the router one stick direction, read from the held keys and
 * the pad. Focus, the minimised state and the tracked finger persist between polls, while each
 * poll starts a fresh WindowEvents. Mouse and finger positions are turned into drawable pixels
 * before the router sees them.
 */
#include "app/window/SdlInput.h"

#include <glm/vec2.hpp>

#include "app/PointerRouter.h"
#include "app/StickFeed.h"
#include "app/window/SdlGamepad.h"
#include "app/window/SdlWindow.h"

// Flags stay set once either side has them, and press counts add up: one back press merged with
// two makes three.
void WindowEvents::Merge(const WindowEvents& later) noexcept {
    quit = quit || later.quit;
    resized = resized || later.resized;
    exposed = exposed || later.exposed;
    // Two presses in one frame cancel out, as they would a frame apart.
    toggleFullscreen = toggleFullscreen != later.toggleFullscreen;
    toggleOverlay = toggleOverlay != later.toggleOverlay;
    cheatCash += later.cheatCash;
    cheatTips += later.cheatTips;
    cheatPartyOrder += later.cheatPartyOrder;
    back += later.back;
}

SdlInput::SdlInput(SdlWindow& window, SdlGamepad& pad, PointerRouter& router, float deadZone) noexcept
    : window_(window), pad_(pad), router_(router), deadZone_(deadZone) {}

WindowEvents SdlInput::Poll(int waitMs) {
    WindowEvents events;
    SDL_Event event;
    // The wait takes its event off the queue, so it is handled here; the loop below would not see
    // it. On a timeout the poll simply goes on.
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs) == 1) Handle(event, events);
    while (SDL_PollEvent(&event) == 1) Handle(event, events);
    // Comes after the queue is drained, because SDL updates its keyboard state while it gathers
    // events.
    FeedStick();
    return events;
}

void SdlInput::Handle(const SDL_Event& event, WindowEvents& events) {
    switch (event.type) {
        case SDL_QUIT:
            events.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == window_.id()) HandleWindow(event.window, events);
            break;
        case SDL_KEYDOWN:
            ReadKey(event.key, events);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_MOUSEWHEEL:
            // Wheel events that SDL made from touches are dropped.
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float notches = static_cast<float>(event.wheel.y);
                // A flipped wheel reports the opposite sign, so it is negated back: -1 becomes 1.
                router_.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            break;
        default:
            pad_.Handle(event);
            break;
    }
}

void SdlInput::ReadKey(const SDL_KeyboardEvent& key, WindowEvents& events) noexcept {
    // Auto-repeat is ignored, or holding F11 would keep switching the mode and holding Escape
    // would close screen after screen.
    if (key.repeat != 0) return;
    const SDL_Scancode code = key.keysym.scancode;
    // Scancodes name the key's position, so these work the same on any layout. Toggles flip within
    // a batch by the same rule as in Merge.
    if (code == SDL_SCANCODE_F11) events.toggleFullscreen = !events.toggleFullscreen;
    if (code == SDL_SCANCODE_F3) events.toggleOverlay = !events.toggleOverlay;
    if (code == SDL_SCANCODE_F5) ++events.cheatCash;
    if (code == SDL_SCANCODE_F6) ++events.cheatTips;
    if (code == SDL_SCANCODE_F7) ++events.cheatPartyOrder;
    if (code == SDL_SCANCODE_ESCAPE) ++events.back;
    // By the letter the layout puts on the key, as desktop shortcuts go.
    if (key.keysym.sym == SDLK_q && (key.keysym.mod & KMOD_CTRL) != 0) events.quit = true;
}

// Focus and minimising are tracked apart, since a window can be restored without getting focus
// back; backgrounded() needs both to be clear.
void SdlInput::HandleWindow(const SDL_WindowEvent& event, WindowEvents& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            events.quit = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            events.resized = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            events.exposed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:  // a page's tab put behind another
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized_ = false;
            break;
        default:
            break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    // Touches arrive as fingers too; the copies marked as such are dropped here, the unmarked
    // ones some desktops send the router recognises as echoes.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    // Mouse positions come in window units. With a 540-unit window on 1080 pixels the scale is 2,
    // so x = 100 becomes 200.
    const glm::vec2 scale = window_.pixelScale();
    if (event.type == SDL_MOUSEMOTION) {
        router_.Move(glm::vec2(event.motion.x, event.motion.y) * scale, PointerSource::Mouse);
        return;
    }
    // Only the left button presses or releases the pointer, though movement is passed on whichever
    // button is held.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const glm::vec2 px = glm::vec2(event.button.x, event.button.y) * scale;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        router_.Down(px, PointerSource::Mouse, event.button.timestamp);
    } else {
        router_.Up(px, PointerSource::Mouse, event.button.timestamp);
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Only the first finger down is the primary pointer, as long as it stays down.
    if (event.type == SDL_FINGERDOWN && fingerDown_) return;
    // Once the first finger lifts, another still on the screen does not take over; a new touch has
    // to begin.
    if (event.type != SDL_FINGERDOWN && (!fingerDown_ || event.fingerId != finger_)) return;
    // SDL gives finger positions as shares of the window, 0 to 1, so they scale by the drawable
    // size: 0.5 across 1080 pixels is 540.
    const glm::vec2 px = glm::vec2(event.x, event.y) * glm::vec2(window_.drawableSize());
    if (event.type == SDL_FINGERDOWN) {
        fingerDown_ = true;
        finger_ = event.fingerId;
        router_.Down(px, PointerSource::Touch, event.timestamp);
    } else if (event.type == SDL_FINGERMOTION) {
        router_.Move(px, PointerSource::Touch);
    } else {
        fingerDown_ = false;
        router_.Up(px, PointerSource::Touch, event.timestamp);
    }
}

void SdlInput::FeedStick() {
    DirectionKeys keys;
    // Without focus the keys and the stick both read as at rest. The zero is still sent, so a
    // direction held when focus went does not go on steering.
    if (focused_) {
        const Uint8* held = SDL_GetKeyboardState(nullptr);
        keys.up = held[SDL_SCANCODE_W] != 0 || held[SDL_SCANCODE_UP] != 0;
        keys.down = held[SDL_SCANCODE_S] != 0 || held[SDL_SCANCODE_DOWN] != 0;
        keys.left = held[SDL_SCANCODE_A] != 0 || held[SDL_SCANCODE_LEFT] != 0;
        keys.right = held[SDL_SCANCODE_D] != 0 || held[SDL_SCANCODE_RIGHT] != 0;
    }
    router_.SetDirect(StickFeed::Axis(keys, focused_ ? pad_.leftStick() : glm::vec2(0.0f), deadZone_));
}
