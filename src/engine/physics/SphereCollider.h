#pragma once
// A ball volume; `radius` may change at run time and takes effect at the next physics step.
#include "engine/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    [[nodiscard]] PhysicsShape Shape() const override;

private:
    friend class PhysicsSystem;
    float appliedRadius_ = -1.0f;
};
