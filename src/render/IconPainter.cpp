/*
 * Turns shapes into flat triangles appended to the caller's vector. Unit-square shapes pass
 * through Map to become pixels, while the Whole shapes compute pixels from the rect directly;
 * nearly all end in Fan, which splits a corner list into triangles. The colour is state: it is set
 * by Color, stamped on each triangle by Emit and stays until the next Color. Later shapes lie over
 * earlier ones, so the order of calls is part of a drawing.
 */
#include "render/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace {

// Segments for a full turn at `radius` pixels: smooth enough without wasting triangles.
int Segments(float radiusPixels, float turns) noexcept {
    // A radius of 20 pixels gives 16 segments for a full turn; from 60 pixels up the count stays
    // at 48, which keeps a fan within kMaxCorners.
    const int full = std::clamp(static_cast<int>(radiusPixels * 0.8f), 12, 48);
    // A slice takes its share, rounded up: a quarter of 16 is 4. The floor of 2 keeps thin slices
    // from becoming a single flat triangle.
    return std::max(2, static_cast<int>(std::ceil(static_cast<float>(full) * turns)));
}

}  // namespace

IconPainter::IconPainter(const UiRect& rect, const glm::vec4& tint, std::vector<UiTriangle>& out) noexcept
    : rect_(rect), tint_(tint), out_(out) {
    const glm::vec2 size = rect.size();
    side_ = std::min(size.x, size.y);
    // A 100 by 60 rect at the origin gives a side of 60 and an origin of (20, 0), so 20 pixels
    // stay free left and right.
    origin_ = rect.center() - glm::vec2(side_ * 0.5f);
}

IconPainter& IconPainter::Color(const glm::vec4& rgba) noexcept {
    // The tint is applied here and not in Emit, so a shape drawn before any Color call would come
    // out untinted white.
    color_ = rgba * tint_;
    return *this;
}

glm::vec2 IconPainter::Map(glm::vec2 unit) const noexcept {
    // y is flipped: unit (0, 1) lands on origin_, the top left pixel, and (0, 0) lands side_
    // pixels below it.
    return {origin_.x + unit.x * side_, origin_.y + (1.0f - unit.y) * side_};
}

void IconPainter::Emit(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    out_.push_back({a, b, c, color_});
}

void IconPainter::Fan(const Corners& p) {
    // N corners give N - 2 triangles, all sharing the first, so the outline must be convex or
    // wholly visible from that corner. Written as i + 1 < count, the test also holds for an empty
    // list, where count - 1 would wrap.
    for (std::size_t i = 1; i + 1 < p.count; ++i) Emit(p.at[0], p.at[i], p.at[i + 1]);
}

void IconPainter::FanOf(std::initializer_list<glm::vec2> pixels) {
    Corners p;
    for (const glm::vec2& q : pixels) p.Add(q);
    Fan(p);
}

void IconPainter::Rect(float x0, float y0, float x1, float y1) {
    Convex({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void IconPainter::Round(float x0, float y0, float x1, float y1, float r) {
    // Limits the radius to half the shorter side, where the shape becomes a pill and two of the
    // side strips have no height or no width.
    r = std::min({r, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
    Rect(x0 + r, y0, x1 - r, y1);
    Rect(x0, y0 + r, x0 + r, y1 - r);
    Rect(x1 - r, y0 + r, x1, y1 - r);
    Pie(x0 + r, y0 + r, r, 180, 270);
    Pie(x1 - r, y0 + r, r, 270, 360);
    Pie(x1 - r, y1 - r, r, 0, 90);
    Pie(x0 + r, y1 - r, r, 90, 180);
}

void IconPainter::Circle(float cx, float cy, float radius) {
    Pie(cx, cy, radius, 0, 360);
}

void IconPainter::Pie(float cx, float cy, float radius, float a0, float a1) {
    const int n = Segments(radius * side_, (a1 - a0) / 360.0f);
    Corners p;
    // The centre comes first so that Fan radiates from it. The rim then takes n + 1 points, since
    // both ends count; a full circle repeats its first point to close, at most 50 corners.
    p.Add(Map({cx, cy}));
    for (int i = 0; i <= n; ++i) {
        const float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n));
        p.Add(Map({cx + radius * std::cos(a), cy + radius * std::sin(a)}));
    }
    Fan(p);
}

void IconPainter::Arc(float cx, float cy, float inner, float outer, float a0, float a1) {
    // Counted on the outer edge, where the facets are longest. A ring is not convex, so each
    // segment is its own quad.
    const int n = Segments(outer * side_, (a1 - a0) / 360.0f);
    for (int i = 0; i < n; ++i) {
        const float s = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n));
        const float e = glm::radians(a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(n));
        const glm::vec2 ds(std::cos(s), std::sin(s)), de(std::cos(e), std::sin(e));
        const glm::vec2 c(cx, cy);
        FanOf({Map(c + ds * inner), Map(c + ds * outer), Map(c + de * outer), Map(c + de * inner)});
    }
}

void IconPainter::Line(glm::vec2 from, glm::vec2 to, float width) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    // Equal ends have no direction, and the division below would give NaN corners.
    if (len <= 0.0f) return;
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    Convex({from + n, to + n, to - n, from - n});
}

void IconPainter::Polyline(std::initializer_list<glm::vec2> points, float width) {
    const glm::vec2* prev = nullptr;
    for (const glm::vec2& p : points) {
        // Each stretch is a separate bar, so a sharp bend shows a notch on its outer side unless
        // the drawing covers it.
        if (prev != nullptr) Line(*prev, p, width);
        prev = &p;
    }
}

void IconPainter::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    Emit(Map(a), Map(b), Map(c));
}

void IconPainter::Convex(std::initializer_list<glm::vec2> points) {
    Corners p;
    for (const glm::vec2& q : points) p.Add(Map(q));
    Fan(p);
}

void IconPainter::Star(float cx, float cy, float outer, float inner, int points) {
    const int corners = points * 2;
    const glm::vec2 c = Map({cx, cy});
    for (int i = 0; i < corners; ++i) {
        auto at = [&](int k) {
            // Starts straight up and steps by half a point: with 5 points, corners lie 36 degrees
            // apart, even ones on `outer` and odd ones on `inner`. The last k is even again and a
            // full turn on, which closes the outline.
            const float a =
                glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(k) / static_cast<float>(points);
            const float r = k % 2 == 0 ? outer : inner;
            return Map({cx + r * std::cos(a), cy + r * std::sin(a)});
        };
        Emit(c, at(i), at(i + 1));
    }
}

void IconPainter::Spin(float cx, float cy, float distance, float w, float h, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 along(std::cos(a), std::sin(a)), across(-along.y, along.x);
    // `distance` reaches the middle of the rect, not its near edge; at 0 the rect turns about its
    // own centre. `w` runs outwards, `h` across.
    const glm::vec2 mid = glm::vec2(cx, cy) + along * distance;
    const glm::vec2 u = along * (w * 0.5f), v = across * (h * 0.5f);
    Convex({mid - u - v, mid + u - v, mid + u + v, mid - u + v});
}

void IconPainter::WholeRect() {
    const UiRect& r = rect_;
    FanOf({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}});
}

void IconPainter::WholeRound(float radius) {
    const UiRect& r = rect_;
    radius = std::clamp(radius, 0.0f, std::min(r.size().x, r.size().y) * 0.5f);
    auto quad = [this](float x0, float y0, float x1, float y1) {
        FanOf({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    quad(r.min.x + radius, r.min.y, r.max.x - radius, r.max.y);
    quad(r.min.x, r.min.y + radius, r.min.x + radius, r.max.y - radius);
    quad(r.max.x - radius, r.min.y + radius, r.max.x, r.max.y - radius);
    const glm::vec2 corners[4] = {{r.min.x + radius, r.min.y + radius},
                                  {r.max.x - radius, r.min.y + radius},
                                  {r.max.x - radius, r.max.y - radius},
                                  {r.min.x + radius, r.max.y - radius}};
    // The radius is already in pixels here, so it is not scaled by side_.
    const int n = Segments(radius, 0.25f);
    for (int k = 0; k < 4; ++k) {
        Corners p;
        p.Add(corners[k]);
        for (int i = 0; i <= n; ++i) {
            // With y down, angles run clockwise on screen: k = 0 sweeps 180 to 270 degrees, the
            // top left corner, and each next k goes on by a quarter turn in the order of
            // `corners`.
            const float a = glm::half_pi<float>() *
                            (static_cast<float>(k) + 2.0f + static_cast<float>(i) / static_cast<float>(n));
            p.Add(corners[k] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
        Fan(p);
    }
}

void IconPainter::WholeEllipse() {
    const glm::vec2 c = rect_.center(), h = rect_.size() * 0.5f;
    // The longer half-axis sets the count, so a wide flat ellipse stays smooth at its ends.
    const int n = Segments(std::max(h.x, h.y), 1.0f);
    Corners p;
    p.Add(c);
    for (int i = 0; i <= n; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        p.Add(c + h * glm::vec2(std::cos(a), std::sin(a)));
    }
    Fan(p);
}
