/*
 * Drives a courier through stick input and stepped time, then reads back its position, animator
 * values, active bodies and stored preferences. Each test builds its own fixture, some from a save
 * record that picks the vehicle, so no state carries over between cases. Stick advances physics
 * steps with the input held, and Release lets go, which is when the speed value falls to zero and
 * the wheels stop.
 */
#include <gtest/gtest.h>

#include "CourierFixture.h"
#include "engine/animation/Animator.h"
#include "presentation/WheelRotater.h"

namespace {

// Written out by hand so that vehicle numbers outside the slots, such as -1 or 40, can be loaded
// too.
std::string Record(int vehicle) {
    return "{\"CurrentVehicle\":" + std::to_string(vehicle) + ",\"CurrentCarryingCapacityPlayer\":5}";
}

TEST(PlayerHandler, TheStickMovesTheCourierByItsVehiclesSpeedPerPhysicsStep) {
    const float speeds[] = {0.15f, 0.17f, 0.19f, 0.21f, 0.23f, 0.25f, 0.27f};
    for (int vehicle = 0; vehicle <= 6; ++vehicle) {
        // A new fixture for each vehicle puts the courier back at the origin. For vehicle 0, ten
        // steps of 0.15 forward give x = 1.5, then ten to the right give z = -1.5.
        CourierFixture game(Record(vehicle));
        const float speed = speeds[vehicle];
        EXPECT_FLOAT_EQ(game.player().moveSpeed, speed);
        EXPECT_TRUE(game.player().activePlayerList[static_cast<size_t>(vehicle)]->activeSelf());
        game.Stick(0, 1, 10);  // forward
        EXPECT_NEAR(game.position().x, 10 * speed, 1e-4f) << "vehicle " << vehicle;
        EXPECT_NEAR(game.position().z, 0.0f, 1e-4f);
        game.Stick(1, 0, 10);  // right
        EXPECT_NEAR(game.position().z, -10 * speed, 1e-4f) << "vehicle " << vehicle;
    }
}

TEST(PlayerHandler, AWallAheadTurnsTheBodyButStopsItAndLeavesSpeedAlone) {
    CourierFixture game;
    game.Wall({-1.2f, 0.5f, 0.0f}, {1.0f, 2.0f, 4.0f});  // its face 0.7 behind the courier
    // One full push leaves Speed at 1, which differs from the 0.5 pushed next and from the 0 of a
    // release, so the later check can tell that the blocked steps wrote nothing.
    game.Stick(0, 1, 1);
    Animator& anim = *game.player().anim;
    EXPECT_FLOAT_EQ(anim.GetFloat("Speed"), 1.0f);
    const glm::vec3 before = game.position();
    game.Stick(0, -0.5f, 5);  // back towards the wall
    EXPECT_EQ(game.position(), before);
    EXPECT_FLOAT_EQ(anim.GetFloat("Speed"), 1.0f) << "a blocked step keeps the last speed";
    EXPECT_LT(game.player().activeChild->forward().x, -0.99f) << "it still turned";
    game.Release();
    EXPECT_FLOAT_EQ(anim.GetFloat("Speed"), 0.0f);
}

TEST(PlayerHandler, TheFirstRealMoveHidesTheDragHintOnce) {
    CourierFixture game;
    game.Stick(0, 0, 5);  // held at rest
    EXPECT_TRUE(game.dragHint->activeSelf());
    EXPECT_EQ(game.prefs->GetInt("DragToMoveInt", 0), 0);
    EXPECT_EQ(game.position(), glm::vec3(0.0f));
    game.Stick(0.5f, 0.5f, 1);
    EXPECT_FALSE(game.dragHint->activeSelf());
    EXPECT_EQ(game.prefs->GetInt("DragToMoveInt", 0), 1);
    // Shown again by hand, because a hint that is already hidden could not reveal a second hide.
    game.dragHint->SetActive(true);
    game.Stick(0.5f, 0.5f, 3);
    EXPECT_TRUE(game.dragHint->activeSelf()) << "later moves leave it alone";
}

TEST(PlayerHandler, WheelsSpinOnlyWhileTheBikeMoves) {
    CourierFixture game(Record(4));
    game.Stick(0, 1, 2);
    EXPECT_TRUE(game.player().frontWheel->enabled());
    EXPECT_TRUE(game.player().backWheel->enabled());
    game.Release();
    EXPECT_FALSE(game.player().frontWheel->enabled());
}

TEST(PlayerHandler, SpeedUpRideEndsWithTheSavedVehicleAndASecondGrantRestartsIt) {
    CourierLayout layout = CourierFixture::BareLayout();
    // A one-second ride makes the restart visible: the check 0.8 s after the second grant is about
    // 1.3 s after the first, so only a restarted clock is still running. Another 0.3 s takes it to
    // 1.1 s, past the end.
    layout.maxSpeedUpTime = 1.0f;
    CourierFixture game(Record(6), layout);
    GameObject& streetBike = game.scene.CreateObject("street bike");
    game.player().allSpeedUpAdObjs.emplace_back(streetBike);
    game.player().SpeedUpAdShowSuccess();
    EXPECT_TRUE(game.player().isSpeedUp);
    EXPECT_FALSE(streetBike.activeSelf());
    EXPECT_FALSE(game.player().activePlayerList[6]->activeSelf());
    // The boost scales the saved vehicle's speed: 0.27 * 1.25 = 0.3375 a step, 3.375 after ten.
    game.Stick(0, 1, 10);
    EXPECT_NEAR(game.position().x, 10 * 1.25f * 0.27f, 1e-4f) << "a quarter faster than the van";

    game.Release();
    game.loop.RunFor(0.3f, 0.02f);
    game.player().SpeedUpAdShowSuccess();  // 0.5 s in: the clock starts again
    game.loop.RunFor(0.8f, 0.02f);
    EXPECT_TRUE(game.player().isSpeedUp);
    game.loop.RunFor(0.3f, 0.02f);
    EXPECT_FALSE(game.player().isSpeedUp);
    EXPECT_TRUE(streetBike.activeSelf());
    EXPECT_TRUE(game.player().activePlayerList[6]->activeSelf());
    EXPECT_FALSE(game.player().speedUpPlayer->activeSelf());
    EXPECT_FLOAT_EQ(game.player().moveSpeed, 0.27f);
}

// A saved vehicle number outside the slots reads as the nearest slot: its body alone shows.
TEST(PlayerHandler, AVehicleNumberOutsideTheSlotsShowsTheNearestBody) {
    for (const auto& [vehicle, shown] : {std::pair{-1, 0}, std::pair{7, 6}, std::pair{40, 6}}) {
        CourierFixture game(Record(vehicle));
        const auto& bodies = game.player().activePlayerList;
        // Looks at every body, so a second one left active fails as well.
        for (size_t body = 0; body < bodies.size(); ++body) {
            EXPECT_EQ(bodies[body]->activeSelf(), body == static_cast<size_t>(shown))
                << "vehicle " << vehicle;
        }
    }
}

}  // namespace
