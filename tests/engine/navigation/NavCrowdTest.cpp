/*
 * Runs agents of a NavCrowd over small test meshes and checks where they go, when they count as
 * arrived and which calls are refused. The fixture builds a mesh first and then a crowd on it;
 * tests add an agent, give it a destination and advance time in fixed steps of kDt. Agents are
 * known only by their ids, so the last test also covers ids that outlive their agent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTestScenes.h"

using namespace navtest;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A mesh and a crowd over it; steps run at the game's frame time.
class NavCrowdTest : public ::testing::Test {
protected:
    void Use(const NavMeshInput& input, NavCrowdSettings settings = {}) {
        std::string error;
        mesh_ = NavMesh::Build(input, &error);
        ASSERT_NE(mesh_, nullptr) << error;
        crowd_ = NavCrowd::Create(*mesh_, settings);
        ASSERT_NE(crowd_, nullptr);
    }
    void SetUp() override { Use(WallScene()); }

    // Steps until the agent arrives or `seconds` pass; `each` sees every step. Returns the
    // simulated time taken, or a negative number on time-out.
    float StepUntilArrived(NavAgentId id, float seconds, const std::function<void()>& each = {}) {
        // Arrival is tested after the update and kDt is added to the result, so arriving in the
        // very first step still returns a positive time, which the callers' check for more than 0
        // needs. The callback runs before that test and so sees the arriving step too.
        for (float t = 0.0f; t < seconds; t += kDt) {
            crowd_->Update(kDt);
            if (each) each();
            if (crowd_->hasArrived(id)) return t + kDt;
        }
        return -1.0f;
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) crowd_->Update(kDt);
    }

    // Members are destroyed in reverse order, so the crowd goes before the mesh it was created
    // from. Keep this order.
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
};

}  // namespace

TEST_F(NavCrowdTest, WalksAroundTheObstacleArrivesAndStandsStill) {
    const NavAgentParams params{0.5f, 2.0f, 3.5f, 8.0f, 0.3f};
    const NavAgentId id = crowd_->AddAgent(kWest, params);
    ASSERT_FALSE(id.isNull());
    ASSERT_TRUE(crowd_->SetDestination(id, kEast));
    EXPECT_FALSE(crowd_->hasArrived(id));

    // A failed ASSERT inside the callback leaves only the callback: the walk goes on and the later
    // checks still run.
    const float took = StepUntilArrived(id, 30.0f, [&] {
        const glm::vec3 p = crowd_->position(id);
        // With the 0.25 margin this fails for |x| < 1.75 together with |z| < 8.25.
        ASSERT_FALSE(OverFootprint(p, kWall, 0.25f)) << "agent at (" << p.x << ", " << p.z << ")";
        ASSERT_NEAR(p.y, 0.0f, 0.05f) << "agents stand on the ground";
        ASSERT_LE(glm::length(crowd_->velocity(id)), params.speed + 1e-3f);
    });
    ASSERT_GT(took, 0.0f) << "agent did not arrive; it is at x " << crowd_->position(id).x;
    EXPECT_LE(DistanceXZ(crowd_->position(id), kEast), params.stoppingDistance + 1e-3f);
    EXPECT_TRUE(crowd_->isStopped(id));
    EXPECT_FALSE(crowd_->destination(id));

    const glm::vec3 arrivedAt = crowd_->position(id);
    Step(2.0f);
    EXPECT_EQ(crowd_->position(id), arrivedAt);
    EXPECT_EQ(crowd_->velocity(id), glm::vec3(0.0f));
}

TEST_F(NavCrowdTest, DestinationOffTheMeshSnapsAndFarOffIsRefused) {
    const NavAgentId id = crowd_->AddAgent(kEast, {});
    {
        LogCapture log;
        EXPECT_FALSE(crowd_->SetDestination(id, {300, 0, 0}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "destination"));
    }
    EXPECT_TRUE(crowd_->hasArrived(id)) << "a refused destination must not start a move";

    // z = 23 lies 3 m beyond the ground's edge at z = 20. The snapped point must fall between 18.8
    // and 19.4, inside that edge, and arrival is then measured to it, not to the requested point.
    ASSERT_TRUE(crowd_->SetDestination(id, {12, 0, 23}));
    const auto snapped = crowd_->destination(id);
    ASSERT_TRUE(snapped);
    EXPECT_NEAR(snapped->z, 19.1f, 0.3f);
    ASSERT_GT(StepUntilArrived(id, 10.0f), 0.0f);
    EXPECT_LE(DistanceXZ(crowd_->position(id), *snapped), NavAgentParams{}.stoppingDistance + 1e-3f);
}

TEST_F(NavCrowdTest, TeleportThenSetDestinationStartsFromTheNewPlace) {
    const NavAgentId id = crowd_->AddAgent(kWest, {});
    ASSERT_TRUE(crowd_->SetDestination(id, kEast));
    Step(1.0f);

    const glm::vec3 place{0, 0, 14};
    ASSERT_TRUE(crowd_->Teleport(id, place));
    EXPECT_LT(DistanceXZ(crowd_->position(id), place), 1e-3f);
    EXPECT_TRUE(crowd_->hasArrived(id)) << "a teleport drops the old destination";
    Step(0.5f);
    EXPECT_LT(DistanceXZ(crowd_->position(id), place), 1e-3f);

    // The wall ends at z = 8, so the way along z = 14 is straight. An agent still walking from its
    // old place would leave the band from 13.5 to 14.5.
    const glm::vec3 goal{6, 0, 14};
    ASSERT_TRUE(crowd_->SetDestination(id, goal));
    ASSERT_GT(StepUntilArrived(id, 10.0f,
                               [&] {
                                   ASSERT_NEAR(crowd_->position(id).z, 14.0f, 0.5f)
                                       << "walks from the new place, not the old";
                               }),
              0.0f);
    EXPECT_LE(DistanceXZ(crowd_->position(id), goal), NavAgentParams{}.stoppingDistance + 1e-3f);
}

TEST_F(NavCrowdTest, ResetPathHaltsAndStoppedAgentKeepsItsDestination) {
    const NavAgentId id = crowd_->AddAgent(kWest, {});
    ASSERT_TRUE(crowd_->SetDestination(id, kEast));
    Step(1.0f);
    // Without proof that the agent was moving, the near-zero speed after the stop would show
    // nothing.
    ASSERT_GT(glm::length(crowd_->velocity(id)), 1.0f);

    crowd_->SetStopped(id, true);
    Step(1.0f);
    EXPECT_LT(glm::length(crowd_->velocity(id)), 1e-3f);
    EXPECT_TRUE(crowd_->isStopped(id));
    EXPECT_FALSE(crowd_->hasArrived(id));
    crowd_->SetStopped(id, false);
    Step(0.5f);
    EXPECT_GT(glm::length(crowd_->velocity(id)), 1.0f) << "resumes toward the kept destination";

    // Unlike SetStopped, which keeps the destination and was given a second to brake, this drops
    // the destination and zeroes the velocity with no update in between.
    crowd_->ResetPath(id);
    EXPECT_EQ(crowd_->velocity(id), glm::vec3(0.0f));
    EXPECT_TRUE(crowd_->hasArrived(id));
    const glm::vec3 haltedAt = crowd_->position(id);
    Step(1.0f);
    EXPECT_EQ(crowd_->position(id), haltedAt);
}

TEST_F(NavCrowdTest, UnreachableDestinationEndsAtTheClosestPoint) {
    Use(IslandsScene());
    const NavAgentId id = crowd_->AddAgent({-10, 0, 0}, {});
    ASSERT_TRUE(crowd_->SetDestination(id, {10, 0, 0}));
    ASSERT_GT(StepUntilArrived(id, 20.0f), 0.0f);
    // The west island ends at x = -2, and the agent halts a little inside it. The shortened move
    // still counts as an arrival.
    EXPECT_NEAR(crowd_->position(id).x, -2.9f, 0.3f);
}

TEST_F(NavCrowdTest, StaleHandlesAndAFullCrowdAreRefusedWithAWarning) {
    Use(WallScene(), NavCrowdSettings{2, 1.0f, {4, 4, 4}});
    const NavAgentId first = crowd_->AddAgent(kWest, {});
    const NavAgentId second = crowd_->AddAgent(kEast, {});
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    {
        LogCapture log;
        EXPECT_TRUE(crowd_->AddAgent({0, 0, 14}, {}).isNull());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }

    // Frees a place, so the two refusals below come from the position and the radius, not from a
    // full crowd.
    crowd_->RemoveAgent(first);
    {
        LogCapture log;
        EXPECT_TRUE(crowd_->AddAgent({60, 0, 0}, {}).isNull()) << "off the mesh";
        EXPECT_TRUE(crowd_->AddAgent({0, 0, 14}, NavAgentParams{2.0f, 2.0f, 3.5f, 8.0f, 0.1f}).isNull())
            << "wider than the crowd allows";
        EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    }
    const NavAgentId reused = crowd_->AddAgent({0, 0, 14}, {});
    ASSERT_FALSE(reused.isNull());
    EXPECT_NE(reused, first);
    EXPECT_FALSE(crowd_->contains(first));
    LogCapture log;
    EXPECT_FALSE(crowd_->SetDestination(first, kEast));
    // Removing by the old id must warn and leave the newer agent alone, as the checks below
    // confirm.
    crowd_->RemoveAgent(first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stale"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(crowd_->contains(reused));
    EXPECT_EQ(crowd_->agentCount(), 2);
    EXPECT_LT(DistanceXZ(crowd_->position(reused), {0, 0, 14}), 1e-3f);
}
