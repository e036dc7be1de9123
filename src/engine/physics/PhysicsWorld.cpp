// The collision world behind a small façade: bodies, moves, overlaps and ray casts over Bullet.
// Longer than our other files on purpose: every part works on the one Impl (bodies, pair cache,
// sweep candidates), and the invariants below hold across all of them, so they are read in one
// place; the Bullet types stay inside this file.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/ShapeRaycast.h"

// How the world works:
//
// Every body is a plain btCollisionObject (no dynamics). Kinematic bodies carry the kinematic
// flag and stay active; static bodies are put to sleep, so the world refreshes only the
// kinematic bodies' bounds each Step, and a static body refreshes its own when it is teleported
// or resized. Broadphase filter groups keep static-static pairs out of the pair cache entirely.
//
// Overlaps: each Step clears every contact manifold before the narrow phase runs, so a pair
// counts as touching exactly when the shapes intersect at their new poses. Persistent manifolds
// would keep points from earlier poses alive (a shrunk sphere, a body sliding off a face), and
// those stale points would delay leave events.
//
// Fast moves: a moved kinematic body casts its shape from the old pose to the new one. A body
// the cast meets that it touched neither before nor after is a pass through: enter and leave in
// the same Step. Candidates come from the broadphase under the move's swept bounds (exact for
// straight moves), and pairs touching at either end are dropped before the costly cast, so most
// moves cost one bounds query. The cast tests against the other bodies' new poses.
//
// Ray casts walk the broadphase for candidates and test each with the closed-form hits of
// ShapeRaycast, keeping the nearest.
//
// A disabled body leaves the collision world; a destroyed or disabled body's pairs are
// forgotten without a leave, so enabling it again while inside reports a fresh enter.

namespace {

using PairKey = std::uint64_t;

constexpr float kMaxRayLength = 1e5f;
constexpr float kDefaultMargin = 0.04f;       // Bullet's usual convex margin, metres
// Compared with a squared length, so the limit is 1e-6 units of travel.
constexpr float kMinSweepDistance2 = 1e-12f;  // moves shorter than this are not swept
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;

// The lower slot goes into the high half, so slots 5 and 2 give the same key as 2 and 5, and
// sorted keys run by lower slot, then by higher slot. The cast must come before the shift, since a
// 32-bit value cannot be shifted by 32.
[[nodiscard]] PairKey MakeKey(std::uint32_t a, std::uint32_t b) noexcept {
    if (a > b) std::swap(a, b);
    return (static_cast<PairKey>(a) << 32) | b;
}
[[nodiscard]] std::uint32_t KeyFirst(PairKey key) noexcept {
    return static_cast<std::uint32_t>(key >> 32);
}
[[nodiscard]] std::uint32_t KeySecond(PairKey key) noexcept {
    return static_cast<std::uint32_t>(key & 0xffffffffu);
}

// CreateBody stores the slot as the user index; this is the way back from a Bullet object to its
// Body.
[[nodiscard]] std::uint32_t SlotOf(const btCollisionObject* object) noexcept {
    return static_cast<std::uint32_t>(object->getUserIndex());
}

[[nodiscard]] bool IsFinite(glm::vec3 v) noexcept {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

[[nodiscard]] btVector3 ToBt(glm::vec3 v) noexcept {
    return {v.x, v.y, v.z};
}
// btQuaternion takes w last, whereas the glm constructor used in this file takes it first.
[[nodiscard]] btTransform ToBt(glm::vec3 position, glm::quat rotation) noexcept {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(position));
}

// Normalises the rotation; false if either part is not usable.
[[nodiscard]] bool CleanPose(glm::vec3 position, glm::quat& rotation) noexcept {
    // The length covers the rotation's own check: a NaN or infinite component makes it not finite,
    // so the components need no separate tests.
    const float length = std::sqrt(rotation.w * rotation.w + rotation.x * rotation.x +
                                   rotation.y * rotation.y + rotation.z * rotation.z);
    if (!IsFinite(position) || !std::isfinite(length) || length < 1e-6f) return false;
    rotation = glm::quat(rotation.w / length, rotation.x / length, rotation.y / length, rotation.z / length);
    return true;
}

[[nodiscard]] std::string Describe(PhysicsBodyId id) {
    return "(" + std::to_string(id.index) + ", " + std::to_string(id.generation) + ")";
}

void Warn(std::string_view call, std::string_view problem) {
    Log::Warning("PhysicsWorld::" + std::string(call) + ": " + std::string(problem));
}

// The isfinite test is there for infinity; NaN would already fail the comparison.
[[nodiscard]] bool IsPositive(float value) noexcept {
    return std::isfinite(value) && value > 0.0f;
}

// Gives null for a size outside the limits: each `break` leads to the shared return at the end,
// and CreateBody turns the null into a refused body.
std::unique_ptr<btConvexInternalShape> MakeShape(const PhysicsShape& shape) {
    switch (shape.type) {
        case PhysicsShapeType::Box: {
            const glm::vec3 h = shape.halfExtents;
            if (!IsPositive(h.x) || !IsPositive(h.y) || !IsPositive(h.z)) break;
            // For half extents 1, 1 and 0.05 the margin set below is min(0.04, 0.025) = 0.025.
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // The margin lies inside the half extents; thin boxes need a thinner one.
            box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case PhysicsShapeType::Sphere:
            if (!IsPositive(shape.radius)) break;
            return std::make_unique<btSphereShape>(shape.radius);
        case PhysicsShapeType::Capsule:
            if (!IsPositive(shape.radius) || !std::isfinite(shape.height)) break;
            // Bullet takes the distance between the centres of the two caps, not the full height:
            // radius 0.5 and height 2 give 1. A height below twice the radius gives 0, which
            // leaves a sphere.
            return std::make_unique<btCapsuleShape>(shape.radius,
                                                    std::max(0.0f, shape.height - 2.0f * shape.radius));
    }
    return nullptr;
}

// Bullet also keeps points with a positive distance, for shapes that are close but still apart.
// One point at zero or below makes the pair count as touching.
[[nodiscard]] bool IsPenetrating(const btPersistentManifold& manifold) noexcept {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0.0f) return true;
    }
    return false;
}

// One slot of the `bodies` array. The Bullet object holds a raw pointer to the shape, so the shape
// is declared first and outlives it. Both sit behind unique_ptr, which keeps their addresses fixed
// when the array grows and its entries move.
struct Body {
    std::unique_ptr<btConvexInternalShape> shape;
    std::unique_ptr<btCollisionObject> object;
    PhysicsShape shapeDef;  // kept in step with `shape`, for the closed-form ray tests
    // Starts at 1 because 0 marks a null handle. The value outlives the body and goes up when the
    // slot is freed.
    std::uint32_t generation = 1;
    bool alive = false;
    bool enabled = false;
    bool kinematic = false;
    // While this is set, `movePosition` and `moveRotation` hold the target of the next Step;
    // otherwise they are leftovers.
    bool hasMove = false;
    std::uint64_t userData = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The pose before the move. The pose after it is read from the body's object, which ApplyMoves has
// already placed.
struct MovedBody {
    std::uint32_t slot;
    btTransform from;
};

struct PairChange {
    PairKey key;
    bool enter;
};

// The bodies whose bounds meet a move's swept bounds, less the mover and the pairs that touched
// at either end of the move: only these can have been passed through.
struct SweepCandidates : btBroadphaseAabbCallback {
    SweepCandidates(std::uint32_t moverSlot, const std::vector<PairKey>& before,
                    const std::vector<PairKey>& after, std::vector<btCollisionObject*>& found)
        : mover(moverSlot), touchingBefore(before), touchingAfter(after), out(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const std::uint32_t other = SlotOf(object);
        if (other == mover) return true;
        const PairKey key = MakeKey(mover, other);
        // Binary search needs both lists sorted. FindTouching sorts `current`, and `touching` is
        // the `current` of the Step before, from which erasing pairs does not disturb the order.
        if (!std::binary_search(touchingBefore.begin(), touchingBefore.end(), key) &&
            !std::binary_search(touchingAfter.begin(), touchingAfter.end(), key)) {
            out.push_back(object);
        }
        return true;
    }

    std::uint32_t mover;
    const std::vector<PairKey>& touchingBefore;
    const std::vector<PairKey>& touchingAfter;
    std::vector<btCollisionObject*>& out;
};

// Notes whether a convex cast met its target at all.
struct CastHit : btCollisionWorld::ConvexResultCallback {
    // SweepMoves reads nothing but `hit`, so where and when the cast met the target is dropped.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        hit = true;
        return 0.0f;
    }
    bool hit = false;
};

// The nearest hit among the broadphase's candidates on the ray, filtered by layer (user index 2)
// and by contact response (triggers), tested in each body's local frame.
struct RayCollector : btBroadphaseRayCallback {
    RayCollector(const std::vector<Body>& all, glm::vec3 from, glm::vec3 unitDirection, float length,
                 std::uint32_t mask, bool triggers)
        : bodies(all),
          origin(from),
          direction(unitDirection),
          bestDistance(length),
          layerMask(mask),
          hitTriggers(triggers) {
        // Bullet's ray walk tests bounds with these inherited fields, so they must be filled
        // before rayTest. An axis the ray does not move along gets a very large number in place of
        // a division by zero.
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1u : 0u;
        }
        // The direction has unit length, so the ray's parameter is a distance and the limit is
        // simply the length.
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hitTriggers && !object->hasContactResponse()) return true;
        // Layer 3 passes a mask of 8, since (8 >> 3) & 1 is 1. CreateBody keeps layers within
        // 0..31, which keeps the shift valid.
        if (((layerMask >> static_cast<std::uint32_t>(object->getUserIndex2())) & 1u) == 0) return true;
        const std::uint32_t slot = SlotOf(object);
        const Body& body = bodies[slot];
        // The conjugate is the inverse because CleanPose has normalised the rotation. Turning the
        // ray into the body's frame keeps lengths, so the hit distance also holds in the world;
        // only the normal has to be turned back.
        const glm::quat toLocal = glm::conjugate(body.rotation);
        const std::optional<ShapeRayHit> hit = RaycastShape(body.shapeDef, toLocal * (origin - body.position),
                                                            toLocal * direction, bestDistance);
        // Testing `best` lets a first hit at exactly the full length count. After that a hit must
        // be strictly nearer, so on a tie the candidate met first stays.
        if (hit && (!best || hit->distance < bestDistance)) {
            best = slot;
            bestDistance = hit->distance;
            bestNormal = body.rotation * hit->normal;
        }
        return true;
    }

    const std::vector<Body>& bodies;
    glm::vec3 origin, direction;
    float bestDistance;
    std::uint32_t layerMask;
    bool hitTriggers;
    std::optional<std::uint32_t> best;
    glm::vec3 bestNormal{0.0f};
};

}  // namespace

// The declaration order matters: the world uses the configuration, dispatcher and broadphase, so
// they come before it and are destroyed after it.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<Body> bodies;
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveCount = 0;
    std::vector<PairKey> touching;  // sorted: pairs touching after the last Step
    // Scratch of Step, kept to reuse their memory.
    std::vector<PairKey> current;
    std::vector<PairKey> passed;
    std::vector<MovedBody> moved;
    std::vector<btCollisionObject*> candidates;
    std::vector<PairChange> changes;

    // With the default setting, Bullet would refresh the bounds of sleeping objects too at each
    // detection. With it off, code that changes a static body in the world must update that body's
    // bounds itself.
    Impl() { world.setForceUpdateAllAabbs(false); }
    // `bodies` is declared after `world` and is therefore destroyed first. Taking the objects out
    // here keeps the world from holding pointers to freed ones. Disabled bodies have already left
    // it.
    ~Impl() {
        for (Body& body : bodies) {
            if (body.alive && body.enabled) world.removeCollisionObject(body.object.get());
        }
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The pointer leads into `bodies`, so it must not be kept across a CreateBody call, which can
    // move the array.
    [[nodiscard]] Body* Lookup(PhysicsBodyId id) noexcept {
        if (id.IsNull() || id.index >= bodies.size()) return nullptr;
        Body& body = bodies[id.index];
        // A freed slot fails on `alive`, and a slot that has been used again fails on the
        // generation.
        return body.alive && body.generation == id.generation ? &body : nullptr;
    }
    // Lookup with a warning, for calls where a stale handle is a mistake. IsValid uses plain
    // Lookup, since there the question itself is expected.
    [[nodiscard]] Body* Find(PhysicsBodyId id, std::string_view call) {
        Body* body = Lookup(id);
        if (body == nullptr) Warn(call, "stale or null body handle " + Describe(id));
        return body;
    }

    // The body's shape and transform must be set before this, because its bounds are computed from
    // them.
    void AddToWorld(Body& body) {
        world.addCollisionObject(
            body.object.get(), body.kinematic ? kKinematicGroup : kStaticGroup,
            body.kinematic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ kStaticGroup);
        world.updateSingleAabb(body.object.get());
    }
    // The body must be in the world. Its pairs go too: slots are used again, and a key left behind
    // would name the slot's next body. Erasing keeps the rest sorted, as SweepMoves and Report
    // need.
    void RemoveFromWorld(std::uint32_t slot) {
        world.removeCollisionObject(bodies[slot].object.get());
        std::erase_if(touching,
                      [slot](PairKey key) { return KeyFirst(key) == slot || KeySecond(key) == slot; });
    }
    // Sets our copy of the pose and Bullet's together, but not the bounds. SetTransform refreshes
    // those itself, and after ApplyMoves the detection in FindTouching does.
    void Place(Body& body, glm::vec3 position, glm::quat rotation) {
        body.position = position;
        body.rotation = rotation;
        body.object->setWorldTransform(ToBt(position, rotation));
    }

    // The slot freed last is taken first. Growing the array can move its entries, so references to
    // a Body must be taken after this call.
    [[nodiscard]] std::uint32_t TakeSlot() {
        if (!freeSlots.empty()) {
            const std::uint32_t slot = freeSlots.back();
            freeSlots.pop_back();
            return slot;
        }
        bodies.emplace_back();
        return static_cast<std::uint32_t>(bodies.size() - 1);
    }

    void ApplyMoves();
    void FindTouching();
    void SweepMoves();
    void Report(std::vector<TriggerEvent>& out);
    [[nodiscard]] TriggerEvent MakeEvent(PairKey key, bool enter) const;
};

// Several MoveKinematic calls before a Step come down to the last target. A disabled body is
// placed as well, but is not listed for the sweep.
void PhysicsWorld::Impl::ApplyMoves() {
    moved.clear();
    for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
        Body& body = bodies[slot];
        if (!body.alive || !body.hasMove) continue;
        body.hasMove = false;
        // A copy, since Place overwrites the object's transform on the next line.
        const btTransform from = body.object->getWorldTransform();
        Place(body, body.movePosition, body.moveRotation);
        if (body.enabled && (body.object->getWorldTransform().getOrigin() - from.getOrigin()).length2() >
                                kMinSweepDistance2) {
            moved.push_back({slot, from});
        }
    }
}

void PhysicsWorld::Impl::FindTouching() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    // Must follow ApplyMoves: it refreshes the kinematic bodies' bounds at their new poses, and
    // the broadphase query in SweepMoves relies on those bounds too.
    world.performDiscreteCollisionDetection();
    current.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!IsPenetrating(manifold)) continue;
        const std::uint32_t a = SlotOf(manifold.getBody0());
        const std::uint32_t b = SlotOf(manifold.getBody1());
        if (bodies[a].kinematic || bodies[b].kinematic) current.push_back(MakeKey(a, b));
    }
    // Sorted and free of duplicates, as the binary search of the sweep and the merge in Report
    // need.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
}

// Runs between FindTouching and the swap in Step, while `touching` still holds the pairs of the
// Step before and `current` those of this one.
void PhysicsWorld::Impl::SweepMoves() {
    passed.clear();
    for (const MovedBody& move : moved) {
        const Body& body = bodies[move.slot];
        const btTransform& to = body.object->getWorldTransform();
        btVector3 low, high, endLow, endHigh;
        body.shape->getAabb(move.from, low, high);
        body.shape->getAabb(to, endLow, endHigh);
        // Joins the bounds at both ends axis by axis: x from 0 to 1 at the start and 5 to 6 at the
        // end gives 0 to 6.
        low.setMin(endLow);
        high.setMax(endHigh);
        candidates.clear();
        SweepCandidates query(move.slot, touching, current, candidates);
        broadphase.aabbTest(low, high, query);
        for (btCollisionObject* other : candidates) {
            CastHit cast;
            btCollisionWorld::objectQuerySingle(body.shape.get(), move.from, to, other,
                                                other->getCollisionShape(), other->getWorldTransform(), cast,
                                                0.0f);
            if (cast.hit) passed.push_back(MakeKey(move.slot, SlotOf(other)));
        }
    }
    // When two bodies move through each other, both sweeps can find the pair; one copy is kept so
    // that it enters and leaves once.
    std::sort(passed.begin(), passed.end());
    passed.erase(std::unique(passed.begin(), passed.end()), passed.end());
}

// Compares the two pair lists: with A and B touching before and B and C now, C enters, A leaves
// and B stays silent. Events are appended to `out`, so clearing it is up to the caller.
void PhysicsWorld::Impl::Report(std::vector<TriggerEvent>& out) {
    changes.clear();
    auto addChanges = [this](const std::vector<PairKey>& from, const std::vector<PairKey>& minus,
                             bool enter) {
        // One walk over both lists is enough because both are sorted: `m` moves forward past
        // smaller keys and never has to go back.
        auto m = minus.begin();
        for (PairKey key : from) {
            while (m != minus.end() && *m < key) ++m;
            if (m == minus.end() || *m != key) changes.push_back({key, enter});
        }
    };
    addChanges(current, touching, true);
    addChanges(touching, current, false);
    // The sweep left out pairs found in either list, so a passed pair has no other change and gets
    // exactly this enter and leave.
    for (PairKey key : passed) {
        changes.push_back({key, true});
        changes.push_back({key, false});
    }
    // Ordering by key makes the event order follow the slots and not the order of Bullet's
    // manifolds. Within one key the enter comes before the leave.
    std::sort(changes.begin(), changes.end(), [](const PairChange& x, const PairChange& y) {
        return x.key != y.key ? x.key < y.key : x.enter && !y.enter;
    });
    for (const PairChange& change : changes) out.push_back(MakeEvent(change.key, change.enter));
}

// Both bodies still exist here, because removing a body also removes its pairs, so the generations
// give handles that are valid when the event is made.
TriggerEvent PhysicsWorld::Impl::MakeEvent(PairKey key, bool enter) const {
    const std::uint32_t a = KeyFirst(key);
    const std::uint32_t b = KeySecond(key);
    return {PhysicsBodyId{a, bodies[a].generation}, PhysicsBodyId{b, bodies[b].generation},
            bodies[a].userData, bodies[b].userData, enter};
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

// The arguments are all checked before a slot is taken, so a refused definition leaves nothing
// behind and gives a null handle. The generation is not set here: the slot brings its own, which
// tells the new body from earlier ones.
PhysicsBodyId PhysicsWorld::CreateBody(const PhysicsBodyDef& def) {
    std::unique_ptr<btConvexInternalShape> shape = MakeShape(def.shape);
    if (!shape) {
        Warn("CreateBody", "shape size out of its limits");
        return {};
    }
    if (def.layer < 0 || def.layer > 31) {
        Warn("CreateBody", "layer " + std::to_string(def.layer) + " is outside 0..31");
        return {};
    }
    glm::quat rotation = def.rotation;
    if (!CleanPose(def.position, rotation)) {
        Warn("CreateBody", "position not finite or rotation zero");
        return {};
    }
    const std::uint32_t slot = impl_->TakeSlot();
    Body& body = impl_->bodies[slot];
    body.shape = std::move(shape);
    body.object = std::make_unique<btCollisionObject>();
    body.shapeDef = def.shape;
    body.alive = true;
    body.enabled = def.enabled;
    body.kinematic = def.kinematic;
    body.hasMove = false;
    body.userData = def.userData;

    btCollisionObject& object = *body.object;
    object.setCollisionShape(body.shape.get());
    // Slot and layer must be on the object before it enters the world, since the broadphase
    // callbacks find the body and filter rays through them.
    object.setUserIndex(static_cast<int>(slot));
    object.setUserIndex2(def.layer);
    // The no-response flag is also what RayCollector reads to tell triggers from solid bodies.
    object.setCollisionFlags(
        (def.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
        (def.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object.forceActivationState(def.kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    impl_->Place(body, def.position, rotation);
    if (body.enabled) impl_->AddToWorld(body);
    ++impl_->liveCount;
    return {slot, body.generation};
}

bool PhysicsWorld::DestroyBody(PhysicsBodyId id) {
    Body* body = impl_->Find(id, "DestroyBody");
    if (body == nullptr) return false;
    // The world holds a raw pointer to the object, so the object leaves it before being freed; a
    // disabled body is already out.
    if (body->enabled) impl_->RemoveFromWorld(id.index);
    body->object.reset();
    body->shape.reset();
    body->alive = false;
    // The new generation turns old handles stale. After the largest value it goes on at 1, because
    // 0 would read as null.
    body->generation =
        body->generation == std::numeric_limits<std::uint32_t>::max() ? 1 : body->generation + 1;
    impl_->freeSlots.push_back(id.index);
    --impl_->liveCount;
    return true;
}

bool PhysicsWorld::SetEnabled(PhysicsBodyId id, bool enabled) {
    Body* body = impl_->Find(id, "SetEnabled");
    if (body == nullptr) return false;
    // Stops a body from being added to or taken out of the world twice.
    if (body->enabled == enabled) return true;
    body->enabled = enabled;
    if (enabled) {
        impl_->AddToWorld(*body);
    } else {
        impl_->RemoveFromWorld(id.index);
    }
    return true;
}

bool PhysicsWorld::SetTransform(PhysicsBodyId id, glm::vec3 position, glm::quat rotation) {
    Body* body = impl_->Find(id, "SetTransform");
    if (body == nullptr) return false;
    if (!CleanPose(position, rotation)) {
        Warn("SetTransform", "position not finite or rotation zero");
        return false;
    }
    // A teleport replaces a move still waiting for the next Step, which would otherwise carry the
    // body off again. Since no move is left, the jump is not swept either.
    body->hasMove = false;
    impl_->Place(*body, position, rotation);
    if (body->enabled) impl_->world.updateSingleAabb(body->object.get());
    return true;
}

bool PhysicsWorld::MoveKinematic(PhysicsBodyId id, glm::vec3 position, glm::quat rotation) {
    Body* body = impl_->Find(id, "MoveKinematic");
    if (body == nullptr) return false;
    if (!body->kinematic) {
        Warn("MoveKinematic", "body " + Describe(id) + " is static; use SetTransform");
        return false;
    }
    if (!CleanPose(position, rotation)) {
        Warn("MoveKinematic", "position not finite or rotation zero");
        return false;
    }
    // Only the target is stored: until the next Step, GetPosition, ray casts and the bounds keep
    // the old pose. A later call replaces the target.
    body->hasMove = true;
    body->movePosition = position;
    body->moveRotation = rotation;
    return true;
}

bool PhysicsWorld::SetSphereRadius(PhysicsBodyId id, float radius) {
    Body* body = impl_->Find(id, "SetSphereRadius");
    if (body == nullptr) return false;
    if (body->shapeDef.type != PhysicsShapeType::Sphere) {
        Warn("SetSphereRadius", "body " + Describe(id) + " is not a sphere");
        return false;
    }
    if (!IsPositive(radius)) {
        Warn("SetSphereRadius", "radius must be positive");
        return false;
    }
    // The type test above makes this cast valid, since MakeShape builds a btSphereShape for that
    // type.
    static_cast<btSphereShape*>(body->shape.get())->setUnscaledRadius(radius);
    // Ray casts read `shapeDef` and not the Bullet shape, so both must get the new radius.
    body->shapeDef.radius = radius;
    if (body->enabled) impl_->world.updateSingleAabb(body->object.get());
    return true;
}

bool PhysicsWorld::IsValid(PhysicsBodyId id) const noexcept {
    return impl_->Lookup(id) != nullptr;
}

// Gives the pose last placed, not a move that is still waiting.
std::optional<glm::vec3> PhysicsWorld::GetPosition(PhysicsBodyId id) const {
    const Body* body = impl_->Find(id, "GetPosition");
    if (body == nullptr) return std::nullopt;
    return body->position;
}

std::optional<glm::quat> PhysicsWorld::GetRotation(PhysicsBodyId id) const {
    const Body* body = impl_->Find(id, "GetRotation");
    if (body == nullptr) return std::nullopt;
    return body->rotation;
}

std::optional<std::uint64_t> PhysicsWorld::GetUserData(PhysicsBodyId id) const {
    const Body* body = impl_->Find(id, "GetUserData");
    if (body == nullptr) return std::nullopt;
    return body->userData;
}

std::size_t PhysicsWorld::BodyCount() const noexcept {
    return impl_->liveCount;
}

void PhysicsWorld::Step(std::vector<TriggerEvent>& out) {
    impl_->ApplyMoves();
    impl_->FindTouching();
    impl_->SweepMoves();
    impl_->Report(out);
    // This Step's pairs become the baseline of the next, and the old list becomes scratch that
    // FindTouching clears. The swap must come last, since the sweep and the report need both
    // lists.
    std::swap(impl_->touching, impl_->current);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float length,
                                                std::uint32_t layerMask, bool hitTriggers) const {
    const float directionLength =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!IsFinite(origin) || !std::isfinite(directionLength) || directionLength < 1e-6f) {
        Warn("Raycast", "origin not finite or direction zero");
        return std::nullopt;
    }
    // Written as a negation so that NaN is refused too.
    if (!(length > 0.0f)) {
        Warn("Raycast", "length must be positive");
        return std::nullopt;
    }
    // An infinite length passes the test above and is cut down here, which keeps the ray's end
    // finite.
    length = std::min(length, kMaxRayLength);
    // With a unit direction the length is in world units whatever the caller's vector: direction
    // (0, 0, 2) and length 5 reach 5 units, not 10.
    const glm::vec3 unit = direction / directionLength;
    const glm::vec3 end = origin + unit * length;
    RayCollector collector(impl_->bodies, origin, unit, length, layerMask, hitTriggers);
    impl_->broadphase.rayTest(ToBt(origin), ToBt(end), collector);
    // An empty `best` means nothing was hit, as `bestDistance` then still holds the full ray
    // length.
    if (!collector.best) return std::nullopt;
    const Body& body = impl_->bodies[*collector.best];
    return RaycastHit{PhysicsBodyId{*collector.best, body.generation}, body.userData,
                      origin + unit * collector.bestDistance, collector.bestNormal, collector.bestDistance};
}
