#pragma once
// Connects the scene's colliders and rigid bodies to the collision world: keeps bodies at
// their objects' poses, applies requested kinematic moves at the physics step, and tells both
// objects of every trigger enter and leave. The app provides one per scene as a service.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Scene;

struct PhysicsHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsSystem {
public:
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The physics step of the frame loop. [Limit: dt > 0] seconds
    void Step(float dt);
    // The first collider on the layers of `layerMask` along the ray, within `length` units.
    [[nodiscard]] std::optional<PhysicsHit> Raycast(glm::vec3 origin, glm::vec3 direction, float length,
                                                    std::uint32_t layerMask, bool hitTriggers = true) const;

    [[nodiscard]] PhysicsWorld& world() noexcept { return world_; }

    // Collider bookkeeping, called by the components.
    [[nodiscard]] PhysicsBodyId Add(Collider& collider);
    void Remove(Collider& collider);
    // Rebuilds the bodies of the object's colliders (a rigid body came or went).
    void Rebuild(GameObject& object);
    // A rigid body has a move to make at the next step.
    void NoteMove(Rigidbody& body);

private:
    void SyncPoses();
    void ApplyMoves();
    static void NoteSynced(Collider& collider, glm::vec3 position, glm::quat rotation) noexcept;
    void Dispatch(const std::vector<TriggerEvent>& events);

    Scene& scene_;
    PhysicsWorld world_;
    std::unordered_map<std::uint64_t, Ref<Collider>> colliders_;
    std::vector<std::uint64_t> order_;  // colliders in creation order, for repeatable syncing
    std::vector<TriggerEvent> events_;
    std::vector<Ref<Rigidbody>> movers_;    // bodies with a move requested, in the order asked
    std::vector<Collider*> bodyColliders_;  // scratch lists of Step and Dispatch, kept across steps
    std::vector<Component*> listeners_;
    std::uint64_t nextId_ = 1;
};
