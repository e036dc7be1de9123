#pragma once
// Plain data of the physics world: body handles, shapes, body definitions, trigger events and
// ray hits. Lengths are in world units (metres), rotations are unit quaternions.
#include <compare>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// A body's handle: its slot and the slot's generation, so a handle to a destroyed body reads as
// stale instead of naming the slot's next body.
struct PhysicsBodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a body: a default id is null

    [[nodiscard]] constexpr bool IsNull() const noexcept { return generation == 0; }
    constexpr auto operator<=>(const PhysicsBodyId&) const noexcept = default;
};

enum class PhysicsShapeType : std::uint8_t { Box, Sphere, Capsule };

// A convex collision shape in the body's local frame, centred on the body's position.
struct PhysicsShape {
    PhysicsShapeType type = PhysicsShapeType::Box;
    glm::vec3 halfExtents{0.5f};  // box [Limit: each > 0]
    float radius = 0.5f;          // sphere and capsule [Limit: > 0]
    float height = 2.0f;  // capsule, tip to tip along local Y [Limit: >= 2 * radius; less reads as a sphere]

    [[nodiscard]] static PhysicsShape Box(glm::vec3 halfExtents) noexcept {
        PhysicsShape shape;
        shape.halfExtents = halfExtents;
        return shape;
    }
    [[nodiscard]] static PhysicsShape Sphere(float radius) noexcept {
        PhysicsShape shape;
        shape.type = PhysicsShapeType::Sphere;
        shape.radius = radius;
        return shape;
    }
    [[nodiscard]] static PhysicsShape Capsule(float radius, float height) noexcept {
        PhysicsShape shape;
        shape.type = PhysicsShapeType::Capsule;
        shape.radius = radius;
        shape.height = height;
        return shape;
    }
};

// What CreateBody builds; the defaults make an enabled static unit box at the origin.
struct PhysicsBodyDef {
    PhysicsShape shape;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // w, x, y, z; normalised on use [Limit: non-zero]
    bool isTrigger = false;                      // no contact response; ray casts may skip it
    int layer = 0;                               // [Limit: 0..31]
    bool kinematic = false;  // moves with MoveKinematic; only pairs with a kinematic side report events
    bool enabled = true;
    std::uint64_t userData = 0;  // the owner's tag, handed back in events and hits
};

// An overlap that began (enter) or ended (leave) during a Step; a.index < b.index.
struct TriggerEvent {
    PhysicsBodyId a, b;
    std::uint64_t userDataA = 0, userDataB = 0;
    bool enter = false;
};

// The first body a ray met: the point on its surface, the surface normal there and the
// distance from the ray's origin.
struct RaycastHit {
    PhysicsBodyId body;
    std::uint64_t userData = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};
