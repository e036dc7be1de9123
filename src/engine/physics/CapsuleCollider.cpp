/*
 * Passes radius and height on unscaled, so the object's scale does not change the capsule.
 */
#include "engine/physics/CapsuleCollider.h"

PhysicsShape CapsuleCollider::Shape() const {
    return PhysicsShape::Capsule(radius, height);
}
