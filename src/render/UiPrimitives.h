#pragma once
// What the UI pass draws: triangles of solid colour (rects, icons, fills) and textured glyph
// quads, all in framebuffer pixels with y pointing down.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct UiVertex {
    glm::vec2 position{0.0f};  // pixels, origin top-left
    glm::vec2 uv{0.0f};        // into the font atlas; solid shapes use its white corner
    glm::vec4 color{1.0f};
};

struct UiTriangle {
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    glm::vec2 c{0.0f};
    glm::vec4 color{1.0f};

    [[nodiscard]] float Area() const noexcept {
        return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));  // signed
    }
};
