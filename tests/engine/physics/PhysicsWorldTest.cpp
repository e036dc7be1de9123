/*
 * Tests PhysicsWorld directly, without scene objects. Bodies are created from definitions and
 * named by handles; moves of kinematic bodies are requested first and carried out by Step, which
 * appends enter and leave events to a list the caller supplies. Ray casts, by contrast, see
 * teleports and disabling at once, with no Step between. The shared fixture owns one world per
 * test, and tests that loop over cases with different bodies make a fresh world for each.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// The real part comes first in this constructor, so this is the rotation that turns nothing.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Makes a trigger that stays where it is unless a test marks it kinematic. The tag comes back as
// user data in events and ray hits, which lets a test tell bodies apart without their handles.
PhysicsBodyDef Volume(PhysicsShape shape, glm::vec3 position, std::uint64_t tag) {
    PhysicsBodyDef def;
    def.shape = shape;
    def.position = position;
    def.isTrigger = true;
    def.userData = tag;
    return def;
}

// Makes a body that MoveKinematic accepts; a body without the kinematic flag is refused there.
PhysicsBodyDef Mover(PhysicsShape shape, glm::vec3 position, std::uint64_t tag) {
    PhysicsBodyDef def;
    def.shape = shape;
    def.position = position;
    def.kinematic = true;
    def.userData = tag;
    return def;
}

// Keeps the step number beside the event, so a test can tell a pass reported within one step from
// one spread over several.
struct StampedEvent {
    int step;
    TriggerEvent event;
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    std::vector<TriggerEvent> Step() {
        // World::Step adds to the list and does not clear it. A new list for each call means the
        // result holds just this step's events.
        std::vector<TriggerEvent> events;
        world.Step(events);
        return events;
    }
    bool MoveTo(PhysicsBodyId id, glm::vec3 position) { return world.MoveKinematic(id, position, kIdentity); }

    // Takes the two bodies in either order, but requires the event itself to name the lower index
    // first. Callers therefore need not know which body got which slot.
    static void ExpectPair(const TriggerEvent& event, PhysicsBodyId x, PhysicsBodyId y, bool enter) {
        const bool straight = event.a == x && event.b == y;
        const bool swapped = event.a == y && event.b == x;
        EXPECT_TRUE(straight || swapped) << "event names the wrong pair";
        EXPECT_LT(event.a.index, event.b.index);
        EXPECT_EQ(event.enter, enter);
    }

    PhysicsWorld world;
};

// ---- Trigger enter and leave -------------------------------------------------------------

struct PassCase {
    std::string name;
    PhysicsShape target;
    PhysicsShape mover;
    glm::vec3 from, to;
    // Number of equal moves from start to end. With 1, the mover covers the whole distance in a
    // single sweep; with 100 over 10 units, it advances 0.1 at a time.
    int steps;
    bool touches;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PassCase. Failure messages then show the case's name and not its raw bytes.
void PrintTo(const PassCase& pass, std::ostream* os) {
    *os << pass.name;
}

// The result becomes part of the test's name, so the names must be unique and use only letters,
// digits and underscores.
std::string PassName(const ::testing::TestParamInfo<PassCase>& pass) {
    return pass.param.name;
}

class PhysicsPassTest : public PhysicsWorldTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PhysicsPassTest, ReportsEnterThenLeaveOnceOrNothingOnAMiss) {
    const PassCase& c = GetParam();
    // The volume is created first and so takes the lower index. The checks below that side A
    // carries 10 and side B carries 20 depend on this order.
    const PhysicsBodyId volume = world.CreateBody(Volume(c.target, glm::vec3(0.0f), 10));
    const PhysicsBodyId mover = world.CreateBody(Mover(c.mover, c.from, 20));
    ASSERT_TRUE(world.IsValid(volume) && world.IsValid(mover));

    std::vector<StampedEvent> seen;
    // Step 0 moves the body to where it already is, so there is one world step more than c.steps.
    // For a single-sweep case, step 0 stays at the start and step 1 crosses everything.
    for (int step = 0; step <= c.steps; ++step) {
        ASSERT_TRUE(MoveTo(
            mover, c.from + (c.to - c.from) * (static_cast<float>(step) / static_cast<float>(c.steps))));
        for (const TriggerEvent& event : Step()) seen.push_back({step, event});
    }
    if (!c.touches) {
        EXPECT_TRUE(seen.empty()) << "a near miss must not count as a touch";
        return;
    }
    // Exactly two events also rules out a repeated enter while the mover stays inside for many
    // steps.
    ASSERT_EQ(seen.size(), 2u);
    ExpectPair(seen[0].event, volume, mover, true);
    ExpectPair(seen[1].event, volume, mover, false);
    EXPECT_EQ(seen[0].event.userDataA, 10u);
    EXPECT_EQ(seen[0].event.userDataB, 20u);
    if (c.steps == 1) {
        // The sweep begins and ends outside the volume, so comparing end positions alone would
        // find nothing. Both events must come from the path between them, with the enter listed
        // first.
        EXPECT_EQ(seen[0].step, seen[1].step) << "a pass within one step reports both in that step";
    } else {
        EXPECT_LT(seen[0].step, seen[1].step);
    }
}

// The near misses run along x + y = 1.697: 1.2 from the sphere's centre, 1.1 from the mover's
// surface, while their bounding boxes overlap.
INSTANTIATE_TEST_SUITE_P(Passes, PhysicsPassTest,
                         ::testing::Values(PassCase{"ThinBoxSlowSphere",
                                                    PhysicsShape::Box({0.1f, 1.0f, 1.0f}),
                                                    PhysicsShape::Sphere(0.25f),
                                                    {-5.0f, 0.0f, 0.0f},
                                                    {5.0f, 0.0f, 0.0f},
                                                    100,
                                                    true},
                                           PassCase{"ThinBoxFastSphere",
                                                    PhysicsShape::Box({0.1f, 1.0f, 1.0f}),
                                                    PhysicsShape::Sphere(0.25f),
                                                    {-5.0f, 0.0f, 0.0f},
                                                    {5.0f, 0.0f, 0.0f},
                                                    1,
                                                    true},
                                           PassCase{"ThinBoxFastCapsule",
                                                    PhysicsShape::Box({0.1f, 1.0f, 1.0f}),
                                                    PhysicsShape::Capsule(0.2f, 1.0f),
                                                    {-5.0f, 0.0f, 0.0f},
                                                    {5.0f, 0.0f, 0.0f},
                                                    1,
                                                    true},
                                           PassCase{"SphereSlowCapsule",
                                                    PhysicsShape::Sphere(0.5f),
                                                    PhysicsShape::Capsule(0.2f, 1.0f),
                                                    {0.0f, 0.0f, -5.0f},
                                                    {0.0f, 0.0f, 5.0f},
                                                    100,
                                                    true},
                                           PassCase{"SphereFastBox",
                                                    PhysicsShape::Sphere(0.5f),
                                                    PhysicsShape::Box(glm::vec3(0.2f)),
                                                    {0.0f, -5.0f, 0.0f},
                                                    {0.0f, 5.0f, 0.0f},
                                                    1,
                                                    true},
                                           PassCase{"SphereNearMissSlow",
                                                    PhysicsShape::Sphere(1.0f),
                                                    PhysicsShape::Sphere(0.1f),
                                                    {-0.3f, 1.997f, 0.0f},
                                                    {1.997f, -0.3f, 0.0f},
                                                    50,
                                                    false},
                                           PassCase{"SphereNearMissFast",
                                                    PhysicsShape::Sphere(1.0f),
                                                    PhysicsShape::Sphere(0.1f),
                                                    {-0.3f, 1.997f, 0.0f},
                                                    {1.997f, -0.3f, 0.0f},
                                                    1,
                                                    false}),
                         PassName);

// The four ways to take one side of a touching pair out of the world: either body, switched off or
// destroyed.
enum class Removal { DisableVolume, DisableMover, DestroyVolume, DestroyMover };

std::string RemovalName(const ::testing::TestParamInfo<Removal>& removal) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a value added later. The return after the switch covers values outside the enumeration.
    switch (removal.param) {
        case Removal::DisableVolume:
            return "DisableVolume";
        case Removal::DisableMover:
            return "DisableMover";
        case Removal::DestroyVolume:
            return "DestroyVolume";
        case Removal::DestroyMover:
            return "DestroyMover";
    }
    return "Unknown";
}

// Wraps the value in a parameter record to reuse RemovalName. The index given is 0 because only
// the value is read.
void PrintTo(Removal removal, std::ostream* os) {
    *os << RemovalName({removal, 0});
}

class PhysicsRemovalTest : public PhysicsWorldTest, public ::testing::WithParamInterface<Removal> {};

// Removing a side while touching is silent; what comes back inside (the same body re-enabled,
// or a new body in the freed slot) enters afresh.
TEST_P(PhysicsRemovalTest, RemovedWhileInsideReportsNoLeaveAndReturnEntersAgain) {
    const Removal removal = GetParam();
    // Both bodies are centred on the origin, so the sphere lies within the box from the start and
    // the first step reports one enter.
    const PhysicsBodyDef volumeDef = Volume(PhysicsShape::Box(glm::vec3(1.0f)), glm::vec3(0.0f), 1);
    const PhysicsBodyDef moverDef = Mover(PhysicsShape::Sphere(0.25f), glm::vec3(0.0f), 2);
    PhysicsBodyId volume = world.CreateBody(volumeDef);
    PhysicsBodyId mover = world.CreateBody(moverDef);
    ASSERT_EQ(Step().size(), 1u);

    const bool removeVolume = removal == Removal::DisableVolume || removal == Removal::DestroyVolume;
    // A reference, not a copy: when a new body is created below, the assignment also updates
    // volume or mover, and the later pair checks then use the live handle.
    PhysicsBodyId& removed = removeVolume ? volume : mover;
    // Must be copied before the slot is filled again, because removed is overwritten with the new
    // handle.
    const PhysicsBodyId old = removed;
    if (removal == Removal::DisableVolume || removal == Removal::DisableMover) {
        ASSERT_TRUE(world.SetEnabled(removed, false));
        // This step runs while the body is gone. It shows that no leave is reported and lets the
        // world drop the pair before the body returns.
        EXPECT_TRUE(Step().empty());
        ASSERT_TRUE(world.SetEnabled(removed, true));
    } else {
        ASSERT_TRUE(world.DestroyBody(removed));
        EXPECT_TRUE(Step().empty());
        removed = world.CreateBody(removeVolume ? volumeDef : moverDef);
        // Index equality alone does not identify a body. The old handle has the same index as the
        // new one, yet it must stay invalid and leave the new body untouched.
        EXPECT_EQ(removed.index, old.index) << "the freed slot is reused";
        EXPECT_FALSE(world.IsValid(old)) << "a reused slot must not revive the old handle";
        LogCapture log;
        EXPECT_FALSE(world.SetEnabled(old, false));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "stale"));
    }
    const std::vector<TriggerEvent> back = Step();
    ASSERT_EQ(back.size(), 1u);
    ExpectPair(back[0], volume, mover, true);

    // Contact ends beyond 1 + 0.25 = 1.25, so x = 3 is well clear. The leave shows that the
    // returned pair is tracked as before.
    ASSERT_TRUE(MoveTo(mover, {3.0f, 0.0f, 0.0f}));
    const std::vector<TriggerEvent> out = Step();
    ASSERT_EQ(out.size(), 1u);
    ExpectPair(out[0], volume, mover, false);
}

INSTANTIATE_TEST_SUITE_P(Removals, PhysicsRemovalTest,
                         ::testing::Values(Removal::DisableVolume, Removal::DisableMover,
                                           Removal::DestroyVolume, Removal::DestroyMover),
                         RemovalName);

// Growing and shrinking must both take effect on the next Step, whichever side is the sphere;
// a shrink that left old contact points alive would never report the leave.
TEST_F(PhysicsWorldTest, ChangedSphereRadiusEntersAndLeaves) {
    for (const bool sphereMoves : {false, true}) {
        SCOPED_TRACE(sphereMoves ? "kinematic sphere" : "static sphere");
        PhysicsWorld fresh;
        PhysicsBodyDef sphereDef = Volume(PhysicsShape::Sphere(0.5f), glm::vec3(0.0f), 1);
        // The box's near face is at x = 1.5. Radius 0.5 falls short, 1.6 overlaps by 0.1 and 1.4
        // falls short by 0.1, so the radius alone decides each event. One of the two bodies must
        // be made kinematic, as two static ones report nothing.
        PhysicsBodyDef boxDef = Volume(PhysicsShape::Box(glm::vec3(0.5f)), {2.0f, 0.0f, 0.0f}, 2);
        (sphereMoves ? sphereDef : boxDef).kinematic = true;
        const PhysicsBodyId sphere = fresh.CreateBody(sphereDef);
        const PhysicsBodyId box = fresh.CreateBody(boxDef);
        std::vector<TriggerEvent> events;
        fresh.Step(events);
        EXPECT_TRUE(events.empty());

        ASSERT_TRUE(fresh.SetSphereRadius(sphere, 1.6f));
        fresh.Step(events);
        ASSERT_EQ(events.size(), 1u);
        ExpectPair(events[0], sphere, box, true);

        ASSERT_TRUE(fresh.SetSphereRadius(sphere, 1.4f));
        // The enter event is still in the list, and Step would add the leave behind it.
        events.clear();
        fresh.Step(events);
        ASSERT_EQ(events.size(), 1u);
        ExpectPair(events[0], sphere, box, false);

        EXPECT_FALSE(fresh.SetSphereRadius(box, 1.0f)) << "only spheres take a radius";
    }
}

TEST_F(PhysicsWorldTest, OnlyPairsWithAKinematicSideReport) {
    struct Case {
        const char* name;
        bool firstKinematic, secondKinematic;
        std::size_t enters;
    };
    for (const Case& c : {Case{"static-static", false, false, 0}, Case{"static-kinematic", false, true, 1},
                          Case{"kinematic-kinematic", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        PhysicsWorld fresh;
        PhysicsBodyDef first = Volume(PhysicsShape::Box(glm::vec3(1.0f)), glm::vec3(0.0f), 1);
        // The boxes' half size of 1 plus the radius of 0.5 is far less than the distance of 5, so
        // the first step finds the bodies apart.
        PhysicsBodyDef second = Volume(PhysicsShape::Sphere(0.5f), {5.0f, 0.0f, 0.0f}, 2);
        first.kinematic = c.firstKinematic;
        second.kinematic = c.secondKinematic;
        ASSERT_FALSE(fresh.CreateBody(first).IsNull());
        const PhysicsBodyId moved = fresh.CreateBody(second);
        std::vector<TriggerEvent> events;
        fresh.Step(events);
        // SetTransform is used because it also accepts a static body, which MoveKinematic refuses.
        // That lets the static-static case be moved into overlap in the same way as the others.
        ASSERT_TRUE(fresh.SetTransform(moved, {0.5f, 0.0f, 0.0f}, kIdentity));
        fresh.Step(events);
        // The second step after the overlap must add nothing. All three steps share one list, so
        // its size is the total number of events.
        fresh.Step(events);
        EXPECT_EQ(events.size(), c.enters);
    }
}

// Every mover jumps into three overlapping volumes (and onto each other) in one step.
TEST_F(PhysicsWorldTest, EventsOfOneStepComeSortedByPair) {
    std::vector<PhysicsBodyId> movers;
    // Movers and volumes are created in turn, so their indices interleave. Listing events mover by
    // mover, or volume by volume, would not give the expected order.
    for (std::uint64_t i = 0; i < 3; ++i) {
        movers.push_back(world.CreateBody(
            Mover(PhysicsShape::Sphere(0.5f), {10.0f * static_cast<float>(i + 1), 0.0f, 0.0f}, i)));
        ASSERT_FALSE(
            world.CreateBody(Volume(PhysicsShape::Box(glm::vec3(2.0f)), glm::vec3(0.0f), 100 + i)).IsNull());
    }
    // At 10, 20 and 30 the movers are clear of the boxes, which end at 2. The boxes overlap each
    // other, but static pairs stay silent, so the next step's events all come from the jumps.
    Step();
    for (const PhysicsBodyId mover : movers) ASSERT_TRUE(MoveTo(mover, glm::vec3(0.0f)));
    const std::vector<TriggerEvent> events = Step();
    // Three movers times three volumes make 9 pairs, and the movers among themselves make 3 more.
    ASSERT_EQ(events.size(), 9u + 3u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_TRUE(events[i].enter);
        EXPECT_LT(events[i].a.index, events[i].b.index);
        if (i > 0) {
            const auto previous = std::pair(events[i - 1].a.index, events[i - 1].b.index);
            // Pairs compare by the first index and then by the second, so (1, 2) comes before (1,
            // 4), and (1, 4) before (2, 3). The strict comparison also rejects a pair listed
            // twice.
            EXPECT_LT(previous, std::pair(events[i].a.index, events[i].b.index));
        }
    }
}

// ---- Moves, handles and bad calls ---------------------------------------------------------

TEST_F(PhysicsWorldTest, KinematicMoveWaitsForStepAndTeleportCancelsIt) {
    const PhysicsBodyId mover = world.CreateBody(Mover(PhysicsShape::Sphere(0.5f), glm::vec3(0.0f), 0));
    const PhysicsBodyId wall =
        world.CreateBody(Volume(PhysicsShape::Box(glm::vec3(1.0f)), {5.0f, 0.0f, 0.0f}, 0));

    ASSERT_TRUE(MoveTo(mover, {2.0f, 0.0f, 0.0f}));
    // The move is only a request until Step runs, so the position read now must still be the old
    // one.
    EXPECT_EQ(world.GetPosition(mover), glm::vec3(0.0f));
    Step();
    EXPECT_EQ(world.GetPosition(mover), glm::vec3(2.0f, 0.0f, 0.0f));

    // The wall spans x = 4 to 6, so going from 2 to 9 would enter and leave it. The teleport to -3
    // must discard that pending move as well as set the position.
    ASSERT_TRUE(MoveTo(mover, {9.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(world.SetTransform(mover, {-3.0f, 0.0f, 0.0f}, kIdentity));
    EXPECT_TRUE(Step().empty()) << "the cancelled move must not sweep through the wall";
    EXPECT_EQ(world.GetPosition(mover), glm::vec3(-3.0f, 0.0f, 0.0f));

    LogCapture log;
    // The wall is not kinematic, so it cannot be given a move. This call and the query with an
    // empty handle each log one warning.
    EXPECT_FALSE(world.MoveKinematic(wall, glm::vec3(0.0f), kIdentity));
    EXPECT_FALSE(world.GetPosition(PhysicsBodyId{}).has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(PhysicsWorldTest, BadDefinitionsGiveNullIdsAndWarnings) {
    // Starts from a default definition and applies one change, so each entry in the list differs
    // from the default in a single field.
    auto with = [](auto change) {
        PhysicsBodyDef def;
        change(def);
        return def;
    };
    // Layers run from 0 to 31, one for each bit of the 32-bit ray mask, so 32 and -1 lie just
    // outside. An all-zero quaternion has no length and cannot be normalised into a rotation.
    const std::vector<PhysicsBodyDef> bad = {
        with([](PhysicsBodyDef& d) {
            d.shape = PhysicsShape::Box({1.0f, 0.0f, 1.0f});
        }),
        with([](PhysicsBodyDef& d) { d.shape = PhysicsShape::Sphere(-1.0f); }),
        with([](PhysicsBodyDef& d) { d.shape = PhysicsShape::Capsule(0.0f, 2.0f); }),
        with([](PhysicsBodyDef& d) { d.layer = 32; }),
        with([](PhysicsBodyDef& d) { d.layer = -1; }),
        with([](PhysicsBodyDef& d) { d.position.y = std::numeric_limits<float>::quiet_NaN(); }),
        with([](PhysicsBodyDef& d) { d.rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f); }),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE("definition " + std::to_string(i));
        LogCapture log;
        EXPECT_TRUE(world.CreateBody(bad[i]).IsNull());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    // A refused definition must not leave a body behind that takes up a slot.
    EXPECT_EQ(world.BodyCount(), 0u);
}

// ---- Ray casts ----------------------------------------------------------------------------

// Along +x from the origin: a box on layer 2 (face at 1.5), a trigger sphere on layer 0 (surface
// at 3.5) and a box on layer 0 (face at 5.5).
class PhysicsRaycastTest : public PhysicsWorldTest {
protected:
    void SetUp() override {
        PhysicsBodyDef nearBox = Volume(PhysicsShape::Box(glm::vec3(0.5f)), {2.0f, 0.0f, 0.0f}, 1);
        nearBox.isTrigger = false;
        nearBox.layer = 2;
        // Copied after the trigger flag is cleared, so the far box is solid too; its layer,
        // position and tag are then replaced.
        PhysicsBodyDef farBox = nearBox;
        farBox.layer = 0;
        farBox.position.x = 6.0f;
        farBox.userData = 3;
        near = world.CreateBody(nearBox);
        trigger = world.CreateBody(Volume(PhysicsShape::Sphere(0.5f), {4.0f, 0.0f, 0.0f}, 2));
        far = world.CreateBody(farBox);
    }
    PhysicsBodyId near, trigger, far;
};

TEST_F(PhysicsRaycastTest, FirstHitOnTheMaskWithinLength) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        float length;
        std::uint32_t mask;
        bool hitTriggers;
        // The same value is used to check the hit point, as origin.x plus distance. That holds
        // because the cases that hit all cast along +x.
        std::optional<float> distance;  // empty: no hit
        std::uint64_t userData;
    };
    const glm::vec3 kOrigin{0.0f};
    const glm::vec3 kAlongX{1.0f, 0.0f, 0.0f};
    // Mask 1 has only bit 0 set, while the near box on layer 2 needs bit 2, so the ray goes on to
    // the sphere at 3.5. From x = 2 the ray starts inside the near box, which is not reported, and
    // the sphere is 3.5 - 2 = 1.5 away. The ten-times-longer direction must still give 1.5, not
    // 0.15.
    const Case cases[] = {
        {"all layers", kOrigin, kAlongX, 100.0f, ~0u, true, 1.5f, 1},
        {"unnormalised direction", kOrigin, {10.0f, 0.0f, 0.0f}, 100.0f, ~0u, true, 1.5f, 1},
        {"nearer layer excluded", kOrigin, kAlongX, 100.0f, 1u, true, 3.5f, 2},
        {"triggers skipped", kOrigin, kAlongX, 100.0f, 1u, false, 5.5f, 3},
        {"short of the trigger", kOrigin, kAlongX, 3.4f, 1u, true, std::nullopt, 0},
        {"short of the far box", kOrigin, kAlongX, 5.4f, 1u, false, std::nullopt, 0},
        {"empty mask", kOrigin, kAlongX, 100.0f, 0u, true, std::nullopt, 0},
        {"from inside the near box", {2.0f, 0.0f, 0.0f}, kAlongX, 100.0f, ~0u, true, 1.5f, 2},
        {"pointing away", kOrigin, {-1.0f, 0.0f, 0.0f}, 100.0f, ~0u, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RaycastHit> hit =
            world.Raycast(c.origin, c.direction, c.length, c.mask, c.hitTriggers);
        // Must stop the test on a mismatch: the code below reads the expected distance whenever
        // there is a hit, and it would be empty for a miss case.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (!hit) continue;
        EXPECT_EQ(hit->userData, c.userData);
        EXPECT_EQ(world.GetUserData(hit->body), c.userData);
        EXPECT_NEAR(hit->distance, *c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.x, c.origin.x + *c.distance, 1e-3f);
        // The normal points out of the surface that was struck, back toward the ray's origin,
        // hence -1 for a ray along +x.
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    }
}

// A plank lying along x, turned upright about z and teleported above the origin.
TEST_F(PhysicsRaycastTest, SeesTeleportsTurnsAndDisablingAtOnce) {
    // Starts at y = -50, so a cast that still used the old placement would look upward from the
    // origin and miss it.
    PhysicsBodyDef plankDef = Volume(PhysicsShape::Box({2.0f, 0.25f, 0.25f}), {0.0f, -50.0f, 0.0f}, 4);
    const PhysicsBodyId plank = world.CreateBody(plankDef);
    const glm::quat upright = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(world.SetTransform(plank, {0.0f, 5.0f, 0.0f}, upright));
    const auto up = world.Raycast(glm::vec3(0.0f), {0.0f, 1.0f, 0.0f}, 10.0f, ~0u);
    ASSERT_TRUE(up.has_value()) << "a teleported static body is hit before any Step";
    EXPECT_EQ(up->body, plank);
    // Upright, the plank reaches 2 units up and down from y = 5, so its lower end is at 3. If only
    // the position had been updated, the distance would be 5 - 0.25 = 4.75.
    EXPECT_NEAR(up->distance, 3.0f, 1e-4f);
    EXPECT_NEAR(up->normal.y, -1.0f, 1e-4f);

    ASSERT_TRUE(world.SetEnabled(near, false));
    // With the near box switched off, the trigger sphere behind it is the first hit. The trigger
    // flag is left out of the call, so this also shows that triggers are included by default.
    const auto across = world.Raycast(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 10.0f, ~0u);
    ASSERT_TRUE(across.has_value());
    EXPECT_EQ(across->body, trigger);
}

TEST_F(PhysicsRaycastTest, BadRaysReturnEmptyWithAWarning) {
    LogCapture log;
    // A zero vector gives no direction to cast along. The next two calls fail for a length of zero
    // and for an origin that is not finite, and each failure logs exactly one warning.
    EXPECT_FALSE(world.Raycast(glm::vec3(0.0f), glm::vec3(0.0f), 10.0f, ~0u).has_value());
    EXPECT_FALSE(world.Raycast(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 0.0f, ~0u).has_value());
    EXPECT_FALSE(
        world.Raycast(glm::vec3(std::numeric_limits<float>::infinity()), {1.0f, 0.0f, 0.0f}, 10.0f, ~0u)
            .has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
