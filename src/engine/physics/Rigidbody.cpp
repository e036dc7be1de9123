/*
 * Has the scene's PhysicsSystem, when there is one, rebuild the object on enable and disable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* system = scene().Service<PhysicsSystem>()) system->Rebuild(gameObject());
}

void Rigidbody::OnDisable() {
    // A move requested before disabling must not fire after re-enabling.
    requested_.reset();
    if (PhysicsSystem* system = scene().Service<PhysicsSystem>()) system->Rebuild(gameObject());
}
