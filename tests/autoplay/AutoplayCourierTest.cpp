// The autoplay courier on the small fixture city, run frame by frame: a goal it cannot reach
// is given up after 30 s of game time and another is chosen, and it plays on once it can move.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "autoplay/AutoplayCourier.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Log.h"
#include "world/CityTestScene.h"

namespace {

std::set<std::string> DroppedGoals(const LogCapture& log) {
    std::set<std::string> keys;
    for (const LogCapture::Line& line : log.lines()) {
        if (line.text.starts_with("Autoplay: dropped '")) keys.insert(line.text.substr(0, line.text.find("':")));
    }
    return keys;
}

TEST(AutoplayCourier, AGoalItCannotReachIsDroppedAfterThirtySecondsForAnother) {
    LogCapture log;
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.05f);  // everything started
    city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
    PlayerHandler& courier = *PlayerHandler::Instance;
    Rigidbody& body = *courier.gameObject().GetComponent<Rigidbody>();
    const glm::vec3 start = courier.transform().position();
    // Held in place far from every pickup: no goal can be reached.
    body.MovePosition(start + glm::vec3(0.0f, 0.0f, 60.0f));
    const float speed = courier.moveSpeed;
    courier.moveSpeed = 0.0f;
    city.Run(1.0f);

    city.Run(29.0f - 0.5f);
    EXPECT_TRUE(DroppedGoals(log).empty()) << "still within its 30 s";
    city.Run(1.0f);
    ASSERT_EQ(DroppedGoals(log).size(), 1u) << "the first goal given up";
    city.Run(30.0f);
    EXPECT_EQ(DroppedGoals(log).size(), 2u) << "then another chosen, and given up in its turn";

    body.MovePosition(start);
    courier.moveSpeed = speed;
    city.Run(30.0f);
    EXPECT_FALSE(UIManager::Instance->allCreatedFoods.empty()) << "free to move, it fetches food again";
}

}  // namespace
