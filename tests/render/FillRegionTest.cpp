/*
 * Cuts a rect with fill regions and checks what remains: its area, a point that must be covered,
 * one that must not, and what the new corners carry. A region built from a method, origin,
 * direction and amount clips the rect's two triangles, and the helpers measure the result without
 * knowing how the cut was made. Texel and colour are linear functions of position, so a vertex can
 * be checked from its position alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <span>
#include <vector>

#include "render/FillRegion.h"

namespace {

// The rect sits away from the origin, with y pointing down as on screen.
constexpr UiRect kRect{{100.0f, 50.0f}, {300.0f, 250.0f}};

// A sprite's texels and a colour that both run linearly across the rect, as a quad's corners
// carry them: wherever a cut falls, a corner it makes must carry what lies under it.
glm::vec2 UvAt(glm::vec2 p) {
    // The rect is 200 by 200, so texels run from (640, 2100) to (704, 2132); the axes differ in
    // scale, so swapped coordinates would show.
    return glm::vec2(640.0f, 2100.0f) + (p - kRect.min) * glm::vec2(0.32f, 0.16f);
}
glm::vec4 ColorAt(glm::vec2 p) {
    const glm::vec2 f = (p - kRect.min) / kRect.size();
    return {f.x, f.y, 1.0f - f.x, 0.5f + 0.5f * f.y};
}

// Splits the rect along its diagonal and clips both halves into one vector, so the checks rely on
// Clip appending to what is already there.
std::vector<UiVertex> ClippedVertices(const FillRegion& region) {
    const auto corner = [](glm::vec2 p) { return UiVertex{p, UvAt(p), ColorAt(p)}; };
    const UiVertex a = corner(kRect.min), b = corner({kRect.max.x, kRect.min.y});
    const UiVertex c = corner(kRect.max), d = corner({kRect.min.x, kRect.max.y});
    const UiVertex quad[] = {a, b, c, a, c, d};
    std::vector<UiVertex> out;
    region.Clip(std::span<const UiVertex, 3>(quad, 3), out);
    region.Clip(std::span<const UiVertex, 3>(quad + 3, 3), out);
    return out;
}

std::vector<UiTriangle> Clipped(const FillRegion& region) {
    const std::vector<UiVertex> v = ClippedVertices(region);
    std::vector<UiTriangle> out;
    // Leftover vertices that make no whole triangle are dropped here, which is why the test checks
    // the vertex count separately.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        out.push_back({v[i].position, v[i + 1].position, v[i + 2].position, v[i].color});
    return out;
}

// Sizes are summed without sign, so winding does not matter, and a spot covered twice counts
// twice: overlapping pieces push the total past the expected share.
float Area(const std::vector<UiTriangle>& triangles) {
    float sum = 0.0f;
    for (const UiTriangle& t : triangles) sum += std::abs(t.Area());
    return sum;
}

bool Covers(const std::vector<UiTriangle>& triangles, glm::vec2 p) {
    for (const UiTriangle& t : triangles) {
        // Each value tells on which side of an edge the point lies. Three that agree put it
        // inside, for either winding; zero counts as inside, so probe points must keep off the
        // cut.
        const float d1 = (t.b.x - t.a.x) * (p.y - t.a.y) - (t.b.y - t.a.y) * (p.x - t.a.x);
        const float d2 = (t.c.x - t.b.x) * (p.y - t.b.y) - (t.c.y - t.b.y) * (p.x - t.b.x);
        const float d3 = (t.a.x - t.c.x) * (p.y - t.c.y) - (t.a.y - t.c.y) * (p.x - t.c.x);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct FillCase {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // For the clock cases this equals the amount because the rect is square and the cuts fall on
    // multiples of 45 degrees: an eighth is a triangle of 100 * 100 / 2 = 5000 out of 40000.
    float areaFraction;  // of the rect
    glm::vec2 inside;    // screen points, fractions of the rect from its top-left corner
    glm::vec2 outside;
};

glm::vec2 At(glm::vec2 f) {
    return kRect.min + f * kRect.size();
}

TEST(FillRegion, ShowsTheRightPartOfTheRect) {
    const FillCase cases[] = {
        {"bar from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         0.3f,
         0.3f,
         {0.2f, 0.5f},
         {0.4f, 0.5f}},
        {"bar from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         true,
         0.3f,
         0.3f,
         {0.8f, 0.5f},
         {0.6f, 0.5f}},
        {"clock from the top, clockwise",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.25f,
         0.25f,
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"clock from the top, anticlockwise",
         FillMethod::Radial360,
         FillOrigin::Top,
         false,
         0.25f,
         0.25f,
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        {"clock from the left, clockwise",
         FillMethod::Radial360,
         FillOrigin::Left,
         true,
         0.25f,
         0.25f,
         {0.25f, 0.25f},
         {0.25f, 0.75f}},
        {"three quarters",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.75f,
         0.75f,
         {0.25f, 0.75f},
         {0.25f, 0.25f}},
        {"an eighth",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.125f,
         0.125f,
         {0.4f, 0.9f},
         {0.6f, 0.9f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto region = FillRegion::Of(c.method, c.origin, c.clockwise, c.amount, kRect);
        const std::vector<UiTriangle> shown = Clipped(region);
        EXPECT_NEAR(Area(shown) / (kRect.size().x * kRect.size().y), c.areaFraction, 1e-3f);
        EXPECT_TRUE(Covers(shown, At(c.inside)));
        EXPECT_FALSE(Covers(shown, At(c.outside)));
        const std::vector<UiVertex> vertices = ClippedVertices(region);
        EXPECT_EQ(vertices.size() % 3, 0u);
        for (const UiVertex& v : vertices) {
            EXPECT_NEAR(glm::distance(v.uv, UvAt(v.position)), 0.0f, 1e-3f)
                << v.position.x << "," << v.position.y;
            EXPECT_NEAR(glm::distance(v.color, ColorAt(v.position)), 0.0f, 1e-4f);
        }
    }
}

TEST(FillRegion, EmptyAndFullAmountsShowNothingAndEverything) {
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial360}) {
        // Top names neither end of a bar, but at 0 and 1 the result must not depend on where the
        // fill starts.
        EXPECT_TRUE(FillRegion::Of(method, FillOrigin::Top, true, 0.0f, kRect).empty());
        EXPECT_TRUE(Clipped(FillRegion::Of(method, FillOrigin::Top, true, 0.0f, kRect)).empty());
        const auto full = FillRegion::Of(method, FillOrigin::Top, true, 1.0f, kRect);
        EXPECT_NEAR(Area(Clipped(full)), kRect.size().x * kRect.size().y, 1e-2f);
    }
}

}  // namespace
