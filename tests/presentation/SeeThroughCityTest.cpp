// The camera's see-through buildings in the real city: wherever the courier stands to pick up
// food, nothing solid hides it from the camera, and what fades keeps its own colour.
#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "core/TagHandler.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/Transparent.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"
#include "world/Layers.h"

namespace {

using namespace CityTest;

// Denser than any handful of sight lines the camera may use: a grid over the courier's body,
// feet to head and shoulder to shoulder as the camera sees it.
std::vector<glm::vec3> BodyPoints(const glm::vec3& feet, const glm::vec3& across) {
    std::vector<glm::vec3> points;
    for (const float up : {0.15f, 0.6f, 1.1f, 1.6f}) {
        for (const float side : {-0.3f, 0.0f, 0.3f})
            points.push_back(feet + across * side + glm::vec3(0, up, 0));
    }
    return points;
}

// The solid things on the line from `eye` to `point`, nearest the eye first, found by casting on
// from just past each hit (walls never overlap much, so a step over each is enough).
std::vector<GameObject*> SolidsBetween(const PhysicsSystem& physics, glm::vec3 eye, const glm::vec3& point) {
    std::vector<GameObject*> found;
    for (int guard = 0; guard < 8; ++guard) {
        const glm::vec3 line = point - eye;
        const float length = glm::length(line);
        if (length < 0.05f) break;
        const auto hit = physics.Raycast(eye, line / length, length, Layers::Mask(Layers::Walls));
        if (!hit || !hit->collider) break;
        found.push_back(&hit->collider->gameObject());
        eye = hit->point + line / length * 0.05f;
    }
    return found;
}

TEST(SeeThroughCity, EveryPickupAreaLeavesTheCourierInPlainSight) {
    CityScene city;
    ASSERT_TRUE(city.prefs->SetInt("UnlockCityCount", 5));  // every district open
    ASSERT_TRUE(city.prefs->SetInt("ShowCustomerTutorial", 5));
    const CityLoadResult loaded = city.Load(FullFiles());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    city.Run(0.1f);
    GameObject& courier = PlayerHandler::Instance->gameObject();
    const Camera* camera = Camera::Main(city.scene);
    const PhysicsSystem* physics = city.scene.Service<PhysicsSystem>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(physics, nullptr);

    int hiddenBehindSomething = 0;
    for (const RestaurantInfo& r : CityInfo::Restaurants(city.scene)) {
        courier.GetComponent<Rigidbody>()->MovePosition(r.pickup);
        city.Run(0.1f);
        const glm::vec3 eye = camera->transform().position();
        for (const glm::vec3& point :
             BodyPoints(courier.transform().position(), camera->transform().right())) {
            for (GameObject* solid : SolidsBetween(*physics, eye, point)) {
                ++hiddenBehindSomething;
                EXPECT_TRUE(solid->CompareTag(TagHandler::CityBuildingTag)) << r.name << ": " << solid->name;
                const MeshRenderer* look = solid->GetComponent<MeshRenderer>();
                ASSERT_NE(look, nullptr) << solid->name;
                EXPECT_TRUE(look->material().transparent)
                    << "at " << r.name << ", " << solid->name << " hides the courier";
            }
        }
    }
    EXPECT_GT(hiddenBehindSomething, 0) << "no pickup area lies behind a building, so nothing was tried";
}

TEST(SeeThroughCity, AFadedBuildingKeepsItsOwnColourAtALowerOpacity) {
    CityScene city;
    const CityLoadResult loaded = city.Load(FullFiles());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    int buildings = 0;
    for (const Transparent* look : city.scene.FindObjectsOfType<Transparent>()) {
        ++buildings;
        const std::string& name = look->gameObject().name;
        const glm::vec4 own = look->nonTransparentMat.color, faded = look->transparentMat.color;
        EXPECT_TRUE(look->transparentMat.transparent) << name;
        EXPECT_EQ(glm::vec3(faded), glm::vec3(own)) << name << " fades to another colour";
        EXPECT_LT(faded.a, own.a) << name;
        EXPECT_GT(faded.a, 0.2f) << name << " fades too far to be seen";
        EXPECT_TRUE(look->gameObject().CompareTag(TagHandler::CityBuildingTag)) << name;
        EXPECT_NE(look->gameObject().GetComponent<Collider>(), nullptr) << name;
    }
    EXPECT_GT(buildings, 0);
}

}  // namespace
