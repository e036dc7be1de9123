#pragma once
// A GL 3.3 core context without a visible window, drawing into its own framebuffer of a fixed
// size: for tests, benchmarks and screenshots on machines with or without a display. With no
// X or Wayland display it uses SDL's offscreen driver (EGL), so no virtual X server is needed;
// with one it uses a hidden window.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

class OffscreenContext {
public:
    // Null with the reason in *error when no GL 3.3 core context can be made here.
    // [Limit: size each 1..8192, samples 0 (none) or 2..16]
    [[nodiscard]] static std::unique_ptr<OffscreenContext> Create(glm::ivec2 size, int samples,
                                                                  std::string* error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    [[nodiscard]] glm::ivec2 size() const noexcept { return size_; }
    // Makes the context current and binds its framebuffer for drawing.
    void Bind() const noexcept;
    // Resolves multisampling and binds the result for reading (Renderer::ReadPixels).
    void Resolve() const noexcept;
    // The driver's name for the GL implementation ("llvmpipe ...").
    [[nodiscard]] std::string rendererName() const;

private:
    OffscreenContext() = default;
    [[nodiscard]] bool MakeTargets(std::string* error);

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    glm::ivec2 size_{0};
    int samples_ = 0;
    unsigned drawFramebuffer_ = 0;
    unsigned readFramebuffer_ = 0;
    unsigned renderbuffers_[3] = {0, 0, 0};
};
