/*
 * Builds the sphere from the current `radius` at each call.
 */
#include "engine/physics/SphereCollider.h"

PhysicsShape SphereCollider::Shape() const {
    return PhysicsShape::Sphere(radius);
}
