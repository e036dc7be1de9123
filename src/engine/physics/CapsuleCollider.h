#pragma once
// An upright capsule volume, `height` tip to tip along the object's Y axis.
#include "engine/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    [[nodiscard]] PhysicsShape Shape() const override;
};
