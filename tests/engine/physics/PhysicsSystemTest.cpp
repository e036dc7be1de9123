/*
 * Drives a moving sphere past a trigger box and checks which enter and exit calls reach both
 * objects, then checks raycasts against layer masks. The fixture wires the scene, the physics
 * system and the frame loop together, and StepTo moves the courier through that loop. Contacts are
 * read back as lines of text in one shared log, so their order is checked too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Writes "<self> enter <other>" for every contact its object hears of.
class ContactLog : public Component {
public:
    // Keeps a reference, not a copy, so both objects write to the same list and the list must
    // exist before the component is added.
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override {
        log_.push_back(gameObject().name + " enter " + other.gameObject().name);
    }
    void OnTriggerExit(Collider& other) override {
        log_.push_back(gameObject().name + " exit " + other.gameObject().name);
    }

private:
    std::vector<std::string>& log_;
};

struct Contacts : ::testing::Test {
    Scene scene;
    PhysicsSystem physics{scene};
    FrameLoop loop{scene, {.physicsStep = [this](float dt) { physics.Step(dt); }}};
    // Must stay above courier and pad: members are initialised in declaration order, and the two
    // Make functions hand this list to their ContactLog.
    std::vector<std::string> log;
    GameObject& courier = MakeCourier();
    GameObject& pad = MakePad();

    GameObject& MakeCourier() {
        GameObject& o = scene.CreateObject("courier");
        o.AddComponent<Rigidbody>();
        o.AddComponent<SphereCollider>().radius = 0.5f;
        o.AddComponent<ContactLog>(log);
        return o;
    }
    GameObject& MakePad() {
        GameObject& o = scene.CreateObject("pad");
        o.transform().SetPosition({5, 0, 0});
        auto& box = o.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {1, 1, 1};
        o.AddComponent<ContactLog>(log);
        return o;
    }
    // The move is requested before the loop runs, so the physics step sees it as one motion from
    // the old place to the new one.
    void StepTo(float x) {
        courier.GetComponent<Rigidbody>()->MovePosition({x, 0, 0});
        loop.RunFor(0.02f, 0.02f);
    }
};

// The pad spans x 4.5 to 5.5 and the sphere's radius is 0.5, so they touch from about 4 to 6.
// Steps of 0.25 are exact in binary, so the loop really ends at 10.
TEST_F(Contacts, BothObjectsHearTheEnterAndTheLeaveOnce) {
    for (float x = 0.0f; x <= 10.0f; x += 0.25f) StepTo(x);
    EXPECT_EQ(log, (std::vector<std::string>{"courier enter pad", "pad enter courier", "courier exit pad",
                                             "pad exit courier"}));
    EXPECT_FLOAT_EQ(courier.transform().position().x, 10.0f) << "the body moved its object";
}

// Neither end of the jump touches the pad; the four lines are an enter and an exit for each
// object.
TEST_F(Contacts, AFastPassWithinOneStepStillCounts) {
    StepTo(0.0f);
    StepTo(10.0f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Contacts, AVolumeDeactivatedOrDestroyedWhileTouchedReportsNoLeave) {
    for (bool destroy : {false, true}) {
        log.clear();
        StepTo(5.0f);
        ASSERT_EQ(log.size(), 2u);
        if (destroy) {
            scene.Destroy(pad);
        } else {
            pad.SetActive(false);
        }
        // Still inside the pad's old place at 5.1, then far away at 20: neither step may add to
        // the two enter lines.
        StepTo(5.1f);
        StepTo(20.0f);
        EXPECT_EQ(log.size(), 2u) << (destroy ? "destroyed" : "deactivated");
        if (!destroy) {
            pad.SetActive(true);
            // The way back from 20 to 0 crosses the pad again; what that logs is removed by the
            // clear at the top of the next round.
            StepTo(0.0f);
        }
    }
}

TEST_F(Contacts, AGrownRadiusTakesEffectAtTheNextStep) {
    StepTo(3.5f);  // 1 unit short of the pad's face
    EXPECT_TRUE(log.empty());
    courier.GetComponent<SphereCollider>()->radius = 1.5f;
    // Same place as before, so only the radius can cause the contact: 3.5 + 1.5 = 5.0 reaches past
    // the face at 4.5.
    StepTo(3.5f);
    EXPECT_EQ(log.front(), "courier enter pad");
}

// A volume at rest is not read again each step, yet every way of moving it by code is seen.
TEST_F(Contacts, AStaticVolumeMovedByCodeIsFollowedHoweverItMoves) {
    // Each move shifts the box from x = 5 to x = 0, where the courier rests.
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> moves = {
        {"its own position",
         [](GameObject& o) {
             o.transform().SetPosition({0, 0, 0});
         }},
        {"its parent's move",
         [this](GameObject& o) {
             GameObject& holder = scene.CreateObject("holder");
             o.transform().SetParent(&holder.transform());
             holder.transform().SetPosition({-5, 0, 0});
         }},
        {"its centre",
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->center = {-5, 0, 0};
         }},
    };
    // A pointer, because each round destroys its pad and goes on with a new one; the fixture's
    // `pad` reference is not usable after the first round.
    GameObject* target = &pad;
    for (const auto& [how, move] : moves) {
        StepTo(0.0f);
        StepTo(0.0f);  // some steps at rest first
        log.clear();
        move(*target);
        StepTo(0.0f);
        ASSERT_FALSE(log.empty()) << how;
        EXPECT_EQ(log.front(), "courier enter pad") << how;
        scene.Destroy(*target);
        target = &MakePad();
    }
}

TEST_F(Contacts, RaycastFindsTheColliderOnTheMaskedLayers) {
    GameObject& wall = scene.CreateObject("wall");
    wall.layer = 3;
    wall.transform().SetPosition({2, 0, 0});
    wall.AddComponent<BoxCollider>();
    loop.RunFor(0.02f, 0.02f);

    auto hit = physics.Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, 1u << 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &wall);
    // The wall's near face is at 2 - 0.5 = 1.5, which is also why the ray of length 1 below misses
    // it.
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 1.0f, 1u << 3)) << "too short";
    auto other = physics.Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, 1u << 0);
    ASSERT_TRUE(other);
    EXPECT_EQ(&other->collider->gameObject(), &pad) << "the wall's layer is masked out";
}

}  // namespace
