#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"

void Rigidbody::MovePosition(const glm::vec3& position) {
    // The system applies only the bodies it was told of, rather than looking for them each step.
    if (!requested_) {
        if (PhysicsSystem* system = scene().Service<PhysicsSystem>()) system->NoteMove(*this);
    }
    requested_ = position;
}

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
