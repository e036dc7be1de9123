#pragma once
// The game's window: SDL2 video, a resizable window with an OpenGL 3.3 core context and vsync
// when the driver offers it. The window starts portrait, as the game's screens are laid out,
// and sized to fit the display.
#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

class SdlWindow {
public:
    // Null, with *error set, when there is no video, no window or no OpenGL 3.3 core context.
    // `size` in window units; without one the window is portrait and fits the display.
    [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const std::string& title,
                                                         std::optional<glm::ivec2> size, std::string* error);
    // True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
    [[nodiscard]] static bool DisplayNamed() noexcept;

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The drawing area in framebuffer pixels (more than window units on a high-density screen).
    [[nodiscard]] glm::ivec2 drawableSize() const noexcept;
    // Framebuffer pixels per window unit, for turning mouse positions into pixels.
    [[nodiscard]] glm::vec2 pixelScale() const noexcept;
    [[nodiscard]] Uint32 id() const noexcept { return SDL_GetWindowID(window_); }
    [[nodiscard]] bool vsync() const noexcept { return vsync_; }
    // Swaps without waiting for the display from now on (measuring).
    void StopVsync();

    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    void Swap();

private:
    SdlWindow() = default;
    [[nodiscard]] bool Create(const std::string& title, std::optional<glm::ivec2> size, std::string* error);

    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    glm::ivec2 windowed_{0};  // the size to go back to from fullscreen
};
