#pragma once
// Draws simple flat shapes into triangles. Icons are designed in a unit square (x right, y up)
// that the painter maps onto a square centred in the target rect, so icons never stretch;
// `Whole` shapes (the plain panel and circle) use the whole rect instead.
#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "render/UiPrimitives.h"

class IconPainter {
public:
    // `rect` in pixels, y down; every colour is multiplied by `tint`.
    IconPainter(const UiRect& rect, const glm::vec4& tint, std::vector<UiTriangle>& out) noexcept;

    IconPainter& Color(const glm::vec4& rgba) noexcept;
    IconPainter& Color(float r, float g, float b) noexcept { return Color({r, g, b, 1.0f}); }

    void Rect(float x0, float y0, float x1, float y1);
    void Round(float x0, float y0, float x1, float y1, float radius);
    void Circle(float cx, float cy, float radius);
    // A slice of a disc from angle a0 to a1 (degrees, counter-clockwise from +x).
    void Pie(float cx, float cy, float radius, float a0, float a1);
    void Arc(float cx, float cy, float inner, float outer, float a0, float a1);
    void Line(glm::vec2 from, glm::vec2 to, float width);
    void Polyline(std::initializer_list<glm::vec2> points, float width);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    void Convex(std::initializer_list<glm::vec2> points);
    void Star(float cx, float cy, float outer, float inner, int points);
    void Spin(float cx, float cy, float distance, float w, float h,
              float degrees);  // a rect turned about (cx, cy)

    // Shapes over the whole rect, in pixels.
    void WholeRect();
    void WholeRound(float radiusPixels);
    void WholeEllipse();

private:
    [[nodiscard]] glm::vec2 Map(glm::vec2 unit) const noexcept;
    void Emit(glm::vec2 a, glm::vec2 b, glm::vec2 c);  // already in pixels
    // Corners of one fan, kept in the painter so that no shape allocates: a full circle has at
    // most 48 segments, and every convex shape the icons draw has fewer corners than that.
    static constexpr std::size_t kMaxCorners = 64;
    struct Corners {
        std::array<glm::vec2, kMaxCorners> at{};
        std::size_t count = 0;
        void Add(glm::vec2 p) noexcept {
            if (count < kMaxCorners) at[count++] = p;
        }
    };
    void Fan(const Corners& pixels);
    void FanOf(std::initializer_list<glm::vec2> pixels);

    UiRect rect_;
    glm::vec2 origin_{0.0f};  // pixel of the unit square's (0, 1) corner
    float side_ = 0.0f;
    glm::vec4 tint_{1.0f};
    glm::vec4 color_{1.0f};
    std::vector<UiTriangle>& out_;
};
