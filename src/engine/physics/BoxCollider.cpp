/*
 * Scales the local size and halves it; a size of 2 at scale -3 gives a half extent of 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"

PhysicsShape BoxCollider::Shape() const {
    return PhysicsShape::Box(glm::abs(size * transform().localScale()) * 0.5f);
}
