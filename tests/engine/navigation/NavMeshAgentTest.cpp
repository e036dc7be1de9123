/*
 * Checks that a NavMeshAgent component moves its GameObject over a mesh built from the wall scene.
 * The tests never step the NavigationSystem themselves: running frames of the loop is enough to
 * walk the object. SetUp builds the mesh before it adds the agent, and the tests then set a
 * destination and run frames until arrival or a frame limit.
 */
#include <gtest/gtest.h>

#include "NavTestScenes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"

namespace {

struct Walking : ::testing::Test {
    Scene scene;
    NavigationSystem nav{scene};
    FrameLoop loop{scene};
    GameObject* walker = nullptr;
    NavMeshAgent* agent = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(nav.Build(navtest::WallScene(), {}, &error)) << error;
        walker = &scene.CreateObject("walker");
        walker->transform().SetPosition(navtest::kWest);
        agent = &walker->AddComponent<NavMeshAgent>();
        agent->speed = 5.0f;
        agent->stoppingDistance = 0.3f;
    }
};

TEST_F(Walking, TheObjectWalksAroundTheWallAndArrives) {
    ASSERT_TRUE(agent->SetDestination(navtest::kEast));
    bool crossedWall = false;
    // At most 1200 frames, or 20 simulated seconds, so an agent that never arrives ends the loop
    // and fails below.
    for (int frame = 0; frame < 60 * 20 && !agent->hasArrived(); ++frame) {
        loop.RunFrame(1.0f / 60);
        // The |= keeps a crossing seen in any frame, even if the object is clear of the wall at
        // the end.
        crossedWall |= navtest::OverFootprint(walker->transform().position(), navtest::kWall, 0.0f);
    }
    EXPECT_TRUE(agent->hasArrived());
    EXPECT_FALSE(crossedWall);
    EXPECT_LT(navtest::DistanceXZ(walker->transform().position(), navtest::kEast), 0.5f);
}

TEST_F(Walking, DisableMoveEnableStartsFromTheNewSpot) {
    loop.RunFrame(1.0f / 60);
    walker->SetActive(false);
    walker->transform().SetPosition({12, 0, 10});
    walker->SetActive(true);
    ASSERT_TRUE(agent->SetDestination(navtest::kEast));
    for (int frame = 0; frame < 60 * 10 && !agent->hasArrived(); ++frame) loop.RunFrame(1.0f / 60);
    EXPECT_TRUE(agent->hasArrived());
    EXPECT_LT(navtest::DistanceXZ(walker->transform().position(), navtest::kEast), 0.5f);
    EXPECT_GT(walker->transform().position().x, 5.0f) << "never went back west of the wall";
}

}  // namespace
