#pragma once
// Plain data of the UI widgets: rects, padding, alignment, pictures and fill settings.
// Canvas units have their origin at the canvas's bottom-left corner and y pointing up; screen
// pixels have their origin at the top-left corner and y pointing down (as the pointer reports).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// An axis-aligned rect, as min and max corners.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    [[nodiscard]] glm::vec2 size() const noexcept { return max - min; }
    [[nodiscard]] glm::vec2 center() const noexcept { return (min + max) * 0.5f; }
    // Half-open, so two rects that share an edge never both contain a point on it.
    [[nodiscard]] bool Contains(glm::vec2 p) const noexcept {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
};

// Space kept free inside a layout group's rect, in canvas units.
struct UiPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where content sits in the space it is given (text in its rect, children in a layout group).
enum class UiAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The alignment as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
[[nodiscard]] constexpr glm::vec2 AlignFraction(UiAlign align) noexcept {
    switch (align) {
        case UiAlign::TopLeft:
            return {0.0f, 1.0f};
        case UiAlign::Top:
            return {0.5f, 1.0f};
        case UiAlign::TopRight:
            return {1.0f, 1.0f};
        case UiAlign::Left:
            return {0.0f, 0.5f};
        case UiAlign::Center:
            return {0.5f, 0.5f};
        case UiAlign::Right:
            return {1.0f, 0.5f};
        case UiAlign::BottomLeft:
            return {0.0f, 0.0f};
        case UiAlign::Bottom:
            return {0.5f, 0.0f};
        case UiAlign::BottomRight:
            break;
    }
    return {1.0f, 0.0f};
}

enum class UiAxis { Horizontal, Vertical };

// A picture: a tint and an icon the renderer looks up by number (0 = plain rect).
struct Sprite {
    glm::vec4 color{1.0f};
    int iconId = 0;
};

// How a partly filled image shows: a bar growing from one side, or a clock hand sweeping a
// full turn from an edge.
enum class FillMethod { Horizontal, Radial360 };

// Where the fill starts: Left or Right for Horizontal; any edge for Radial360.
enum class FillOrigin { Left, Right, Top, Bottom };
