// The courier's carried boxes on the fixture city: approached from the camera's side, the tall
// stack would hide the customer's ring the courier is about to touch, so it is drawn faded then,
// and only then; boxes handed over and boxes left after the delivery look as they did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"

namespace {

struct Stack : ::testing::Test {
    CityTest::CityScene city;
    Customer* customer = nullptr;

    void SetUp() override {
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        city.Run(0.5f);
        player().currentFoodCapacity = 10;  // a stack as tall as a vehicle's
        const std::vector<RestaurantInfo> restaurants = CityInfo::Restaurants(city.scene);
        ASSERT_FALSE(restaurants.empty());
        MoveTo(restaurants.front().pickup);
        city.Run(5.0f);  // loads and all their boxes on the stack; the tutorial's customers come
        MoveTo(restaurants.front().pickup - glm::vec3(8.0f, 0.0f, 0.0f));  // straight back, by no one
        for (Customer* c : city.scene.FindObjectsOfType<Customer>()) {
            if (c->isForPlayer && !c->isFoodDelivered) customer = c;
        }
        ASSERT_NE(customer, nullptr);
        ASSERT_GE(stack().allBoxes.size(), 10u);
    }
    PlayerHandler& player() { return *PlayerHandler::Instance; }
    StackHandler& stack() { return *player().activeChild->gameObject().GetComponent<StackHandler>(); }
    // A move touches what the courier passes on its way, so every walk keeps its distance.
    void MoveTo(const glm::vec3& at) {
        player().gameObject().GetComponent<Rigidbody>()->MovePosition(at);
        city.Run(0.1f);
    }
    // The camera looks along +x: lower x is nearer the camera, z runs across the screen. The
    // courier goes round by a lane beside the customer, then straight to its place.
    void StandOff(float towardsFar, float across) {
        const glm::vec3 c = customer->transform().position();
        constexpr float kLane = 6.0f;
        MoveTo({player().transform().position().x, c.y, c.z + kLane});
        MoveTo(c + glm::vec3(towardsFar, 0.0f, kLane));
        MoveTo(c + glm::vec3(towardsFar, 0.0f, across));
    }
    // How many of the boxes (on the stack, or handed over) are drawn see-through.
    static int SeeThrough(const std::vector<GameObject*>& boxes) {
        int n = 0;
        for (const GameObject* box : boxes) {
            const MeshRenderer* r = box->GetComponent<MeshRenderer>();
            n += r && !r->materials.empty() && r->materials[0].transparent ? 1 : 0;
        }
        return n;
    }
    std::vector<GameObject*> StackBoxes() {
        std::vector<GameObject*> out;
        for (const StackBoxeClass& b : stack().allBoxes) out.push_back(b.go.get());
        return out;
    }
};

TEST_F(Stack, FadesOnlyWhileItStandsBetweenTheCameraAndAWaitingCustomer) {
    struct Case {
        const char* where;
        float towardsFar, across;
        bool fades;
    };
    // Each just out of touch (contact begins 1.6 units out), as a player stops short.
    const Case cases[] = {
        {"below, on the camera's side", -1.8f, 0.0f, true},
        {"beyond, the customer nearer the camera", 1.8f, 0.0f, false},
        {"beside", 0.0f, 2.5f, false},
        {"below again", -1.8f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StandOff(c.towardsFar, c.across);
        EXPECT_FALSE(customer->isFoodDelivered) << "touched before the check";
        const std::vector<GameObject*> boxes = StackBoxes();
        EXPECT_EQ(SeeThrough(boxes), c.fades ? static_cast<int>(boxes.size()) : 0);
        for (GameObject* box : boxes) {
            if (c.fades) {
                EXPECT_FALSE(box->GetComponent<MeshRenderer>()->outline) << "the outline still hides it";
            }
        }
    }
}

TEST_F(Stack, AfterTheDeliveryFromBelowEveryBoxLooksAsBefore) {
    const Material own = stack().allBoxes.front().go->GetComponent<MeshRenderer>()->materials.front();
    StandOff(-1.8f, 0.0f);
    ASSERT_GT(SeeThrough(StackBoxes()), 0);
    StandOff(-0.8f, 0.0f);  // walks on into the customer
    city.Run(0.5f);
    ASSERT_TRUE(customer->isFoodDelivered);
    std::vector<GameObject*> handedOver;
    for (Transform* t : customer->foodContainer->children()) handedOver.push_back(&t->gameObject());
    EXPECT_FALSE(handedOver.empty());
    EXPECT_EQ(SeeThrough(handedOver), 0) << "the boxes the customer took stay faded";
    EXPECT_EQ(SeeThrough(StackBoxes()), 0) << "the served customer still fades the stack";
    for (GameObject* box : StackBoxes()) {
        const MeshRenderer& r = *box->GetComponent<MeshRenderer>();
        EXPECT_EQ(r.materials.front().color, own.color);
        EXPECT_TRUE(r.outline);
    }
}

}  // namespace
