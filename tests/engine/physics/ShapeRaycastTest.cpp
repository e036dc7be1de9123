/*
 * Fires a table of rays at a box, a sphere and two capsules through RaycastShape and compares hit
 * or miss, distance and surface normal. The call takes no position or rotation for the shape, so
 * rays are given in the shape's own space, centred on the origin. A ray that starts inside a shape
 * is expected to report no hit.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/ShapeRaycast.h"

namespace {

struct RayCase {
    const char* name;
    PhysicsShape shape;
    glm::vec3 origin, direction;  // direction of unit length
    float maxDistance;
    std::optional<float> distance;  // empty: no hit
    glm::vec3 normal;
};

// Shapes: a box of half extents (1, 2, 3), a unit sphere, and a capsule of radius 0.5 and
// height 3 (end spheres centred at y = +-1).
TEST(ShapeRaycastTest, FirstHitDistanceAndNormal) {
    const PhysicsShape box = PhysicsShape::Box({1.0f, 2.0f, 3.0f});
    const PhysicsShape sphere = PhysicsShape::Sphere(1.0f);
    const PhysicsShape capsule = PhysicsShape::Capsule(0.5f, 3.0f);
    const glm::vec3 none(0.0f);
    // Worked row, "capsule end sphere": the ray at y = 1.3 passes 0.3 above the centre at y = 1,
    // so it meets the sphere at x = -sqrt(0.25 - 0.09) = -0.4. That gives 5 - 0.4 = 4.6, and the
    // normal (-0.4, 0.3) / 0.5. The last row, less high than wide, must act as a sphere of radius
    // 0.5: 5 - 0.5 = 4.5.
    const RayCase cases[] = {
        {"box face", box, {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, 4.0f, {-1.0f, 0.0f, 0.0f}},
        {"box top", box, {0.5f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, 8.0f, {0.0f, 1.0f, 0.0f}},
        {"box parallel outside", box, {-5.0f, 2.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt, none},
        {"box beyond length", box, {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3.9f, std::nullopt, none},
        {"box behind", box, {5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt, none},
        {"box from inside", box, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt, none},
        {"sphere", sphere, {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, 10.0f, 4.0f, {0.0f, 0.0f, -1.0f}},
        {"sphere just missed", sphere, {-5.0f, 1.01f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt, none},
        {"sphere from inside", sphere, {0.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, std::nullopt, none},
        {"capsule side", capsule, {-5.0f, 0.8f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, 4.5f, {-1.0f, 0.0f, 0.0f}},
        {"capsule top", capsule, {0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, 8.5f, {0.0f, 1.0f, 0.0f}},
        {"capsule end sphere",
         capsule,
         {-5.0f, 1.3f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         10.0f,
         4.6f,
         {-0.8f, 0.6f, 0.0f}},
        {"capsule down the outside",
         capsule,
         {0.6f, 10.0f, 0.0f},
         {0.0f, -1.0f, 0.0f},
         20.0f,
         std::nullopt,
         none},
        {"capsule from inside", capsule, {0.0f, 1.2f, 0.0f}, {0.0f, 1.0f, 0.0f}, 10.0f, std::nullopt, none},
        {"capsule shorter than wide",
         PhysicsShape::Capsule(0.5f, 0.4f),
         {0.0f, 5.0f, 0.0f},
         {0.0f, -1.0f, 0.0f},
         10.0f,
         4.5f,
         {0.0f, 1.0f, 0.0f}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ShapeRayHit> hit = RaycastShape(c.shape, c.origin, c.direction, c.maxDistance);
        // Stops the whole test on a mismatch, so the dereference of c.distance below is reached
        // only when both sides hold a value.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
    }
}

}  // namespace
