// The window's keys, read from SDL's key events without a display: what each asks the backend
// for between frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/window/SdlInput.h"

namespace {

SDL_KeyboardEvent Key(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.state = SDL_PRESSED;
    key.repeat = repeat;
    key.keysym.scancode = code;
    key.keysym.sym = sym;
    key.keysym.mod = mod;
    return key;
}

TEST(SdlInputKeys, CtrlQQuitsAsClosingTheWindowAndEscapeAsksToCloseAScreen) {
    struct Case {
        const char* what;
        SDL_KeyboardEvent key;
        bool quit;
        int back;
    };
    const std::vector<Case> cases{
        {"Ctrl+Q", Key(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), true, 0},
        {"right Ctrl+Q", Key(SDL_SCANCODE_Q, SDLK_q, KMOD_RCTRL), true, 0},
        // A layout that puts Q where others have A: the letter counts, not the place.
        {"Ctrl and the key marked Q", Key(SDL_SCANCODE_A, SDLK_q, KMOD_LCTRL), true, 0},
        {"Q alone", Key(SDL_SCANCODE_Q, SDLK_q), false, 0},
        {"Ctrl+W", Key(SDL_SCANCODE_W, SDLK_w, KMOD_LCTRL), false, 0},
        {"Escape", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), false, 1},
        {"Escape held, repeating", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 1), false, 0},
    };
    for (const Case& c : cases) {
        WindowEvents events;
        SdlInput::ReadKey(c.key, events);
        EXPECT_EQ(events.quit, c.quit) << c.what;
        EXPECT_EQ(events.back, c.back) << c.what;
    }

    // The backend acts on a frame's events together: every Escape press counts.
    WindowEvents frame;
    for (int i = 0; i < 2; ++i) {
        WindowEvents one;
        SdlInput::ReadKey(Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), one);
        frame.Merge(one);
    }
    EXPECT_EQ(frame.back, 2);
}

}  // namespace
