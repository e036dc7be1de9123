#include "app/window/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

constexpr int kMaxHeight = 960;
constexpr float kDisplayShare = 0.9f;  // of the usable display height
constexpr float kAspect = 9.0f / 16.0f;

// A variable that is set but empty counts as not set.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Portrait, at most kMaxHeight tall, fitting the usable area of the first display.
glm::ivec2 InitialSize() {
    SDL_Rect usable{0, 0, 0, kMaxHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable.h = kMaxHeight;
    // A usable height of 1200 would give 1080, is held to 960 and makes the window 540 x 960. When
    // the display's bounds cannot be read, the share is taken of kMaxHeight instead.
    const int height = std::min(kMaxHeight, static_cast<int>(static_cast<float>(usable.h) * kDisplayShare));
    return {static_cast<int>(static_cast<float>(height) * kAspect), height};
}

void RequestCoreContext() {
#ifdef __EMSCRIPTEN__
    // The browser's WebGL2: OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Copies SDL's message at once, before the cleanup that follows a failure can replace it. Returns
// false so that a failing step can return the call directly; `error` may be null.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
}

}  // namespace

bool SdlWindow::DisplayNamed() noexcept {
#ifdef __EMSCRIPTEN__
    // A page is a display; node, running the same module headless, has none.
    if (EM_ASM_INT({ return typeof document == 'undefined' ? 0 : 1; }) != 0) return true;
#endif
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, std::optional<glm::ivec2> size,
                                           std::string* error) {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->Create(title, size, error)) return nullptr;
    return window;
}

bool SdlWindow::Create(const std::string& title, std::optional<glm::ivec2> requested, std::string* error) {
    // Only the display the environment names: otherwise SDL falls back on drivers that show
    // nothing (offscreen) or take over the console. SDL_VIDEODRIVER, when set, still wins.
#ifndef __EMSCRIPTEN__
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Named("DISPLAY") ? "x11" : "wayland");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, "no video");
    video_ = true;
    RequestCoreContext();
    const glm::ivec2 size = requested.value_or(InitialSize());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return Fail(error, "cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Fail(error, "no OpenGL 3.3 core context");
#ifdef __EMSCRIPTEN__
    // The page draws at the browser's own frames, which follow the display.
    vsync_ = true;
#else
    // Adaptive vsync first (no stutter when a frame runs late), then plain vsync.
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
#endif
    if (!vsync_) Log::Info("no vsync; frames are capped at 60 a second");
    return true;
}

// The context goes before its window, and the window before the video subsystem both rely on.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::drawableSize() const noexcept {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // Never below 1 in either direction, so callers can divide by it even if SDL reports an empty
    // area.
    return glm::max(size, glm::ivec2(1));
}

glm::vec2 SdlWindow::pixelScale() const noexcept {
    glm::ivec2 units{0};
    SDL_GetWindowSize(window_, &units.x, &units.y);
    // A drawing area 1600 pixels wide in a window of 800 units gives 2. The units are held to at
    // least 1 to avoid dividing by zero.
    return glm::vec2(drawableSize()) / glm::vec2(glm::max(units, glm::ivec2(1)));
}

void SdlWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The windowed size has to be read before the switch, as afterwards the window reports the
    // fullscreen one.
    if (!full) SDL_GetWindowSize(window_, &windowed_.x, &windowed_.y);
    // On failure the window stays in its present mode and no size is restored.
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Not every window manager (or none) gives the old size back by itself.
    if (full) SDL_SetWindowSize(window_, windowed_.x, windowed_.y);
    Log::Info(full ? "windowed" : "fullscreen");
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::StopVsync() {
    vsync_ = SDL_GL_SetSwapInterval(0) != 0 && vsync_;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}
