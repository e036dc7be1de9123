#pragma once
// Exact ray hits on the physics shapes, in the shape's local frame (shape centred on the
// origin, capsule along Y). The world's ray casts use these on the broadphase's candidates.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/PhysicsTypes.h"

struct ShapeRayHit {
    float distance = 0.0f;   // along the ray from its origin
    glm::vec3 normal{0.0f};  // unit, outward, local frame
};

// First hit within `maxDistance`; a ray starting inside (or on) the shape does not hit it.
// [Limit: direction of unit length]
[[nodiscard]] std::optional<ShapeRayHit> RaycastShape(const PhysicsShape& shape, glm::vec3 origin,
                                                      glm::vec3 direction, float maxDistance) noexcept;
