#pragma once
// A collision volume on a scene object: a body in the collision world that follows the
// object's pose. Kinematic when its object has a Rigidbody. While enabled and active it takes
// part in trigger contacts and ray casts; disabling it ends its contacts without a leave.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // offset in the object's local frame

    [[nodiscard]] PhysicsBodyId body() const noexcept { return body_; }
    [[nodiscard]] virtual PhysicsShape Shape() const = 0;
    // World position of the volume's centre.
    [[nodiscard]] glm::vec3 WorldCenter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    [[nodiscard]] PhysicsSystem* System() const;

private:
    friend class PhysicsSystem;
    PhysicsBodyId body_;
    std::uint64_t id_ = 0;
    glm::vec3 lastPosition_{0.0f};
    glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // What the last sync saw, so that a volume whose object stayed put is not read again.
    std::uint64_t lastPoseChanges_ = 0;
    glm::vec3 lastCenter_{0.0f};
    Ref<Rigidbody> rigidbody_;  // its object's, as of the body's making
    bool sphere_ = false;
};
