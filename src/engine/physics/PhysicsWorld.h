#pragma once
// The collision world: static volumes and kinematic bodies as collision objects without
// dynamics, overlap tracking that reports trigger enters and leaves at each Step, and ray
// casts. It knows nothing of scene objects; owners tag their bodies with userData.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    PhysicsWorld(PhysicsWorld&&) = delete;
    PhysicsWorld& operator=(PhysicsWorld&&) = delete;

    // Null id (with a warning) if the definition is out of its limits.
    [[nodiscard]] PhysicsBodyId CreateBody(const PhysicsBodyDef& def);
    // Its touching pairs end without a leave event.
    bool DestroyBody(PhysicsBodyId id);
    // Disabling drops the body from queries and ends its touching pairs without a leave event.
    bool SetEnabled(PhysicsBodyId id, bool enabled);
    // Teleports at once (no sweep) and cancels a requested kinematic move.
    bool SetTransform(PhysicsBodyId id, glm::vec3 position, glm::quat rotation);
    // Kinematic bodies only: the pose the next Step moves to, sweeping the way there.
    bool MoveKinematic(PhysicsBodyId id, glm::vec3 position, glm::quat rotation);
    // Sphere bodies only [Limit: radius > 0].
    bool SetSphereRadius(PhysicsBodyId id, float radius);

    [[nodiscard]] bool IsValid(PhysicsBodyId id) const noexcept;
    [[nodiscard]] std::optional<glm::vec3> GetPosition(PhysicsBodyId id) const;  // current, not requested
    [[nodiscard]] std::optional<glm::quat> GetRotation(PhysicsBodyId id) const;
    [[nodiscard]] std::optional<std::uint64_t> GetUserData(PhysicsBodyId id) const;
    [[nodiscard]] std::size_t BodyCount() const noexcept;  // live bodies, enabled or not

    // Applies requested moves, then appends enter and leave events (sorted by the pair's ids)
    // for pairs with at least one kinematic side. A pass through within one step reports both.
    void Step(std::vector<TriggerEvent>& out);

    // First hit within `length` on a layer in `layerMask` (bit n = layer n); a body the ray
    // starts inside is not hit.
    // [Limit: direction non-zero; 0 < length <= 1e5, longer is clamped]
    [[nodiscard]] std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float length,
                                                    std::uint32_t layerMask, bool hitTriggers = true) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
