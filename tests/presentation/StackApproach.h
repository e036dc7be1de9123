#pragma once
// The fixture city with a tall carried stack and a waiting customer of the tutorial: the courier
// is placed around that customer as a player walks up to it, without touching it on the way.
#include <gtest/gtest.h>

#include <vector>

#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"

struct StackApproach : ::testing::Test {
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
