#include "engine/physics/ShapeRaycast.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

// Closed-form tests instead of Bullet's iterative convex casts: a city ray meets a dozen
// candidate volumes, and the iterative casts cost most of a ray cast's time. They are also
// exact at box corners, which Bullet rounds by the collision margin.

namespace {

// The entry distance of a ray into a sphere it starts outside of.
[[nodiscard]] std::optional<float> EnterSphere(glm::vec3 origin, glm::vec3 direction, glm::vec3 centre,
                                               float radius) noexcept {
    const glm::vec3 m = origin - centre;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c <= 0.0f || b > 0.0f) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    return -b - std::sqrt(discriminant);
}

[[nodiscard]] std::optional<ShapeRayHit> HitSphere(float radius, glm::vec3 origin,
                                                   glm::vec3 direction) noexcept {
    const std::optional<float> t = EnterSphere(origin, direction, glm::vec3(0.0f), radius);
    if (!t) return std::nullopt;
    return ShapeRayHit{*t, (origin + direction * *t) / radius};
}

// Slab test: the last slab entered gives the face, and so the normal.
[[nodiscard]] std::optional<ShapeRayHit> HitBox(glm::vec3 half, glm::vec3 origin,
                                                glm::vec3 direction) noexcept {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float slabIn = (-half[axis] - origin[axis]) / direction[axis];
        float slabOut = (half[axis] - origin[axis]) / direction[axis];
        if (slabIn > slabOut) std::swap(slabIn, slabOut);
        if (slabIn > enter) {
            enter = slabIn;
            face = axis;
        }
        exit = std::min(exit, slabOut);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means the ray starts inside, or the box lies behind it.
    if (face < 0 || enter < 0.0f) return std::nullopt;
    glm::vec3 normal(0.0f);
    normal[face] = direction[face] > 0.0f ? -1.0f : 1.0f;
    return ShapeRayHit{enter, normal};
}

// A capsule is the union of its side wall and two end spheres; from outside, its first hit is
// the nearest first hit of those parts.
[[nodiscard]] std::optional<ShapeRayHit> HitCapsule(float radius, float height, glm::vec3 origin,
                                                    glm::vec3 direction) noexcept {
    const float halfSegment = std::max(0.0f, 0.5f * height - radius);
    const glm::vec3 nearestOnAxis(0.0f, std::clamp(origin.y, -halfSegment, halfSegment), 0.0f);
    const glm::vec3 fromAxis = origin - nearestOnAxis;
    if (glm::dot(fromAxis, fromAxis) <= radius * radius) return std::nullopt;

    std::optional<ShapeRayHit> best;
    auto keep = [&best](float t, glm::vec3 normal) {
        if (!best || t < best->distance) best = ShapeRayHit{t, normal};
    };
    const float a = direction.x * direction.x + direction.z * direction.z;
    if (a > 1e-12f) {
        const float b = origin.x * direction.x + origin.z * direction.z;
        const float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const glm::vec3 p = origin + direction * t;
            if (t >= 0.0f && std::abs(p.y) <= halfSegment) keep(t, glm::vec3(p.x, 0.0f, p.z) / radius);
        }
    }
    for (const float endY : {-halfSegment, halfSegment}) {
        const glm::vec3 centre(0.0f, endY, 0.0f);
        if (const std::optional<float> t = EnterSphere(origin, direction, centre, radius)) {
            keep(*t, (origin + direction * *t - centre) / radius);
        }
    }
    return best;
}

}  // namespace

std::optional<ShapeRayHit> RaycastShape(const PhysicsShape& shape, glm::vec3 origin, glm::vec3 direction,
                                        float maxDistance) noexcept {
    std::optional<ShapeRayHit> hit;
    switch (shape.type) {
        case PhysicsShapeType::Box:
            hit = HitBox(shape.halfExtents, origin, direction);
            break;
        case PhysicsShapeType::Sphere:
            hit = HitSphere(shape.radius, origin, direction);
            break;
        case PhysicsShapeType::Capsule:
            hit = HitCapsule(shape.radius, shape.height, origin, direction);
            break;
    }
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}
