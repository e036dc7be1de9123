/*
 * Mirrors scene colliders into the collision world and turns its overlap changes into component
 * callbacks. Each step pushes changed poses in, runs the world, writes requested moves back to the
 * transforms and only then calls the handlers. A collider's id travels as the body's user data,
 * and events and ray hits find their way back to the collider through it.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {
// A rigid body that is switched off counts as none, so the colliders are built static. The kind is
// set when a body is created, hence Rebuild.
bool IsKinematic(const GameObject& object) {
    const Rigidbody* rb = object.GetComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled();
}
}  // namespace

PhysicsSystem::PhysicsSystem(Scene& scene) : scene_(scene) {
    scene_.Provide<PhysicsSystem>(this);
}

// Clears the service only while it still points here, so a system provided later stays registered.
PhysicsSystem::~PhysicsSystem() {
    // Colliders torn down after us find no system rather than a dangling one.
    if (scene_.Service<PhysicsSystem>() == this) scene_.Provide<PhysicsSystem>(nullptr);
}

PhysicsBodyId PhysicsSystem::Add(Collider& collider) {
    const GameObject& object = collider.gameObject();
    PhysicsBodyDef def;
    def.shape = collider.Shape();
    def.position = collider.WorldCenter();
    def.rotation = collider.transform().rotation();
    def.isTrigger = collider.isTrigger;
    def.layer = object.layer;
    def.kinematic = IsKinematic(object);
    def.enabled = collider.isActiveAndEnabled();
    // Ids start at 1, so 0 means never added. A collider coming back through Rebuild keeps its id
    // and with it its place in `order_`.
    if (collider.id_ == 0) {
        collider.id_ = nextId_++;
        order_.push_back(collider.id_);
    }
    def.userData = collider.id_;
    colliders_[collider.id_] = Ref<Collider>(collider);
    NoteSynced(collider, def.position, def.rotation);
    collider.rigidbody_ = object.GetComponent<Rigidbody>();
    // The type is looked up once here; SyncPoses relies on `sphere_` for its static_cast.
    auto* sphere = dynamic_cast<SphereCollider*>(&collider);
    collider.sphere_ = sphere != nullptr;
    if (sphere) sphere->appliedRadius_ = sphere->radius;
    // Null when the world rejects the shape, layer or pose; SyncPoses and Rebuild skip such a
    // collider.
    return world_.CreateBody(def);
}

void PhysicsSystem::Remove(Collider& collider) {
    (void)world_.DestroyBody(collider.body_);
    colliders_.erase(collider.id_);
    order_.erase(std::remove(order_.begin(), order_.end(), collider.id_), order_.end());
    collider.body_ = {};
}

// Destroying an enabled body forgets its pairs without a leave, so an overlap that lasts through
// the rebuild is reported as a new enter.
void PhysicsSystem::Rebuild(GameObject& object) {
    for (Collider* c : object.GetComponents<Collider>()) {
        if (c->body_.IsNull()) continue;
        (void)world_.DestroyBody(c->body_);
        c->body_ = Add(*c);
    }
}

// Noting a body twice is harmless: ApplyMoves clears the request at the first entry and skips the
// second.
void PhysicsSystem::NoteMove(Rigidbody& body) {
    movers_.emplace_back(body);
}

void PhysicsSystem::NoteSynced(Collider& collider, glm::vec3 position, glm::quat rotation) noexcept {
    collider.lastPosition_ = position;
    collider.lastRotation_ = rotation;
    collider.lastPoseChanges_ = collider.transform().poseChanges();
    collider.lastCenter_ = collider.center;
}

// Most volumes (buildings, pads, waiting customers) stay put: theirs is read only after their
// object, or an ancestor, was moved.
void PhysicsSystem::SyncPoses() {
    for (std::uint64_t id : order_) {
        auto it = colliders_.find(id);
        Collider* c = it == colliders_.end() ? nullptr : it->second.get();
        if (!c || c->body_.IsNull() || !c->isActiveAndEnabled()) continue;
        if (auto* sphere = c->sphere_ ? static_cast<SphereCollider*>(c) : nullptr;
            sphere && sphere->radius != sphere->appliedRadius_) {
            // `appliedRadius_` follows only on success, so a rejected radius is tried again at the
            // next sync.
            if (world_.SetSphereRadius(c->body_, sphere->radius)) sphere->appliedRadius_ = sphere->radius;
        }
        const Rigidbody* rb = c->rigidbody_.get();
        const bool moving = rb && rb->requested_;
        if (!moving && c->lastPoseChanges_ == c->transform().poseChanges() && c->lastCenter_ == c->center)
            continue;
        const glm::vec3 pos = c->WorldCenter();
        const glm::quat rot = c->transform().rotation();
        if (moving) {
            // The request is for the object, the body sits at the volume's centre. Object at
            // (2,0,0), centre at (2,1,0), request (5,0,0): the body goes to (5,1,0).
            const glm::vec3 offset = pos - c->transform().position();
            (void)world_.MoveKinematic(c->body_, *rb->requested_ + offset, rot);
        } else if (pos != c->lastPosition_ || rot != c->lastRotation_) {
            (void)world_.SetTransform(c->body_, pos, rot);  // moved by code: a teleport
        }
        NoteSynced(*c, pos, rot);
    }
}

void PhysicsSystem::Step(float /*dt*/) {
    SyncPoses();
    // The world appends to the list, so the last step's events must go first.
    events_.clear();
    world_.Step(events_);
    // Before Dispatch, so handlers see objects at their new poses and a move they request waits
    // for the next step.
    ApplyMoves();
    Dispatch(events_);
}

// The moved objects follow their bodies; the next sync then sees no teleport. A body switched
// off keeps no move; one asked to move while off keeps its move for when it is on again.
void PhysicsSystem::ApplyMoves() {
    for (const Ref<Rigidbody>& mover : movers_) {
        Rigidbody* rb = mover.get();
        if (!rb || !rb->requested_ || !rb->isActiveAndEnabled()) continue;
        rb->transform().SetPosition(*rb->requested_);
        rb->gameObject().GetComponents(bodyColliders_);
        for (Collider* c : bodyColliders_) NoteSynced(*c, c->WorldCenter(), c->transform().rotation());
        rb->requested_.reset();
    }
    std::erase_if(movers_, [](const Ref<Rigidbody>& mover) { return !mover || !mover->requested_; });
}

void PhysicsSystem::Dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        auto a = colliders_.find(e.userDataA);
        auto b = colliders_.find(e.userDataB);
        if (a == colliders_.end() || b == colliders_.end()) continue;
        // Copies, because a handler that adds or removes colliders can invalidate the iterators.
        const Ref<Collider> refA = a->second, refB = b->second;
        // Each side hears of the other; a handler may destroy or disable either in between.
        // A handler may add components to the object it hears on, so the list is copied first.
        auto tell = [this, &e](const Ref<Collider>& self, const Ref<Collider>& other) {
            if (!self || !other) return;
            self->gameObject().GetComponents(listeners_);
            for (Component* c : listeners_) {
                // Tested again for each listener, as the one before may have disabled it or
                // destroyed the other side.
                if (!c->isActiveAndEnabled() || !other) continue;
                if (e.enter) {
                    c->OnTriggerEnter(*other);
                } else {
                    c->OnTriggerExit(*other);
                }
            }
        };
        tell(refA, refB);
        tell(refB, refA);
    }
}

// Tests bodies where the last sync or step left them. If the nearest body's collider is gone the
// result is empty; nothing farther is tried.
std::optional<PhysicsHit> PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float length,
                                                 std::uint32_t layerMask, bool hitTriggers) const {
    auto hit = world_.Raycast(origin, direction, length, layerMask, hitTriggers);
    if (!hit) return std::nullopt;
    auto it = colliders_.find(hit->userData);
    if (it == colliders_.end() || !it->second) return std::nullopt;
    return PhysicsHit{it->second, hit->point, hit->normal, hit->distance};
}
