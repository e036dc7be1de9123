/*
 * Ties a component's life to a body in the scene's physics system: enabling creates the body or
 * switches it back on, disabling switches it off and destroying removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"

glm::vec3 Collider::WorldCenter() const {
    const Transform& t = transform();
    // Scale, then rotation, then translation: a centre of (1, 0, 0) at scale 2 lies 2 units along
    // the object's turned x axis.
    return t.position() + t.rotation() * (center * t.localScale());
}

PhysicsSystem* Collider::System() const {
    return scene().Service<PhysicsSystem>();
}

void Collider::OnEnable() {
    PhysicsSystem* system = System();
    if (!system) return;  // a scene without physics: the volume is inert
    if (body_.IsNull()) {
        body_ = system->Add(*this);
    } else {
        (void)system->world().SetEnabled(body_, true);
    }
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = System(); system && !body_.IsNull())
        (void)system->world().SetEnabled(body_, false);
}

void Collider::OnDestroy() {
    if (PhysicsSystem* system = System(); system && !body_.IsNull()) system->Remove(*this);
    body_ = {};
}
