#pragma once
// Smooths the stair-stepped edges of the drawn scene after the fact: the scene is drawn into a
// colour texture of this pass's own, then one full-window draw writes each pixel as the mean of
// the four around its corner into the real target (see EdgeShaders), which leaves flat patches
// as they were and blends each step into the colours on either side. Far cheaper on a software
// rasteriser than multisampling, which keeps and tests every pixel several times. The UI is
// drawn afterwards, straight into the target, so text stays crisp.
#include <glm/vec2.hpp>
#include <string>

#include "render/ShaderProgram.h"

class EdgeSmoothing {
public:
    EdgeSmoothing() = default;
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    // Compiles the filter; needs a current GL context.
    [[nodiscard]] bool Init(std::string* error);
    // The framebuffer the scene should be drawn into for a frame of `size`, (re)made to that
    // size; 0 when the driver cannot make one, so the caller draws unsmoothed.
    [[nodiscard]] unsigned Target(glm::ivec2 size);
    // Filters what was drawn into Target() into `framebuffer` over a `size` viewport; returns
    // the draw calls made.
    int Draw(unsigned framebuffer, glm::ivec2 size);

private:
    void Release() noexcept;

    ShaderProgram program_;
    unsigned vao_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    glm::ivec2 size_{0, 0};
};
