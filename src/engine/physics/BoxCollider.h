#pragma once
// A box volume, `size` in the object's local units (scaled by the object's scale).
#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    [[nodiscard]] PhysicsShape Shape() const override;
};
