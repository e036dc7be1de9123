#pragma once
// What the UI pass draws: textured triangles (icon sprites, glyphs, and plain shapes on a white
// block) in framebuffer pixels with y pointing down; and the flat triangles icons are drawn from.
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct UiVertex {
    glm::vec2 position{0.0f};  // pixels, origin top-left
    glm::vec2 uv{0.0f};        // texels of the UI texture; plain shapes use its white block
    glm::vec4 color{1.0f};

    // The point `t` of the way from `a` to `b`, everything it carries mixed alike.
    [[nodiscard]] static UiVertex Between(const UiVertex& a, const UiVertex& b, float t) noexcept {
        return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
    }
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
