/*
 * Builds meshes from the shared scenes and checks path finding, nearest-point queries and the
 * refusal of bad input. Paths come back as corner points, so Walk fills in the straight parts
 * between them before they are tested against the wall. Build reports failure by a null mesh with
 * an error text; FindPath reports it by false, which can still come with a partial path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTestScenes.h"

using namespace navtest;

namespace {

std::unique_ptr<NavMesh> BuildOrFail(const NavMeshInput& input) {
    std::string error;
    auto mesh = NavMesh::Build(input, &error);
    EXPECT_NE(mesh, nullptr) << error;
    return mesh;
}

// Every point along the path, every 5 cm.
std::vector<glm::vec3> Walk(const std::vector<glm::vec3>& corners) {
    std::vector<glm::vec3> points;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // The + 1 rounds up and keeps the count above zero when two corners coincide, which would
        // otherwise divide by zero below. For 1.02 m, 20.4 becomes 20 and then 21 steps of just
        // under 5 cm.
        const int steps = static_cast<int>(DistanceXZ(corners[i - 1], corners[i]) / 0.05f) + 1;
        for (int s = 0; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            points.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * t);
        }
    }
    return points;
}

}  // namespace

TEST(NavMeshTest, PathGoesAroundTheObstacle) {
    auto mesh = BuildOrFail(WallScene());
    ASSERT_NE(mesh, nullptr);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh->FindPath(kWest, kEast, corners));
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_LT(DistanceXZ(corners.front(), kWest), 0.05f);
    EXPECT_LT(DistanceXZ(corners.back(), kEast), 0.05f);
    // The walkable area keeps the agent radius (0.5 m) from the wall; allow a voxel of slack.
    for (const glm::vec3& p : Walk(corners)) {
        // The margin of 0.2 rejects points with |x| < 1.7 and |z| < 8.2.
        ASSERT_FALSE(OverFootprint(p, kWall, 0.5f - 0.3f)) << "path passes (" << p.x << ", " << p.z << ")";
    }
}

TEST(NavMeshTest, ObstacleYawTurnsItsFootprint) {
    struct Case {
        float yaw;
        glm::vec3 probe;
        bool walkable;
    };
    const float quarter = 1.5707963f;
    // Unturned, the wall reaches 1.5 m along x and 8 m along z, so it covers (0, 5) but not (5,
    // 0). A quarter turn swaps the two reaches and so both answers.
    const Case cases[] = {
        {0.0f, {0, 0, 5}, false},
        {0.0f, {5, 0, 0}, true},
        {quarter, {0, 0, 5}, true},
        {quarter, {5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        NavMeshInput input = WallScene();
        input.obstacles[0].yawRadians = c.yaw;
        auto mesh = BuildOrFail(input);
        ASSERT_NE(mesh, nullptr);
        // The search box reaches only 5 cm sideways, and the result must lie within 1 cm of the
        // probe. A wider limit would let a covered probe pass by snapping to the wall's edge.
        const auto found = mesh->NearestPoint(c.probe, {0.05f, 1.0f, 0.05f});
        const bool walkable = found && DistanceXZ(*found, c.probe) < 0.01f;
        EXPECT_EQ(walkable, c.walkable)
            << "yaw " << c.yaw << " probe (" << c.probe.x << ", " << c.probe.z << ")";
    }
}

TEST(NavMeshTest, NearestPointSnapsToTheEdgeOrFindsNothing) {
    auto mesh = BuildOrFail(WallScene());
    ASSERT_NE(mesh, nullptr);
    // From x = 23 a reach of 5 gets back to 18, past the walkable edge. From x = 60 it gets only
    // to 55, far from the ground.
    const auto snapped = mesh->NearestPoint({23, 0, 0}, {5, 2, 5});
    ASSERT_TRUE(snapped);
    // The ground ends at x = 20; the walkable edge keeps at least the agent radius from it.
    EXPECT_GT(snapped->x, 18.8f);
    EXPECT_LT(snapped->x, 19.5f);
    EXPECT_NEAR(snapped->z, 0.0f, 0.05f);
    EXPECT_FALSE(mesh->NearestPoint({60, 0, 0}, {5, 2, 5}));
}

TEST(NavMeshTest, PathFailsOffTheMeshAndStopsShortOfAnUnreachableGoal) {
    auto walled = BuildOrFail(WallScene());
    ASSERT_NE(walled, nullptr);
    // The list starts with a stray point to show that a failed search empties it and does not
    // leave old corners behind.
    std::vector<glm::vec3> corners{{1, 2, 3}};
    EXPECT_FALSE(walled->FindPath(kWest, {60, 0, 0}, corners));
    EXPECT_TRUE(corners.empty());
    EXPECT_FALSE(walled->FindPath(kWest, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, corners));

    auto islands = BuildOrFail(IslandsScene());
    ASSERT_NE(islands, nullptr);
    // False here means that the goal was not reached, yet the corners hold the way to the nearest
    // reachable place. Callers must not take false to mean an empty list.
    EXPECT_FALSE(islands->FindPath({-10, 0, 0}, {10, 0, 0}, corners));
    ASSERT_FALSE(corners.empty());
    EXPECT_NEAR(corners.back().x, -2.9f, 0.3f) << "the path should end at the near edge of the gap";
}

TEST(NavMeshTest, BuildRejectsInputItCannotUse) {
    struct Case {
        const char* what;
        std::function<void(NavMeshInput&)> spoil;
    };
    // The scene has four vertices and six indices: index 4 is one past the last vertex, and
    // dropping one index leaves five, not a multiple of three. The covering box spans -25 to 25,
    // beyond the ground's 20 on each side, so no walkable place remains.
    const Case cases[] = {
        {"no ground",
         [](NavMeshInput& in) {
             in.groundVertices.clear();
             in.groundTriangles.clear();
         }},
        {"half a triangle", [](NavMeshInput& in) { in.groundTriangles.pop_back(); }},
        {"index out of range", [](NavMeshInput& in) { in.groundTriangles[1] = 4; }},
        {"negative index", [](NavMeshInput& in) { in.groundTriangles[0] = -1; }},
        {"vertex not finite",
         [](NavMeshInput& in) { in.groundVertices[2].y = std::numeric_limits<float>::infinity(); }},
        {"flat obstacle", [](NavMeshInput& in) { in.obstacles[0].halfExtents.y = 0.0f; }},
        {"zero cell size", [](NavMeshInput& in) { in.settings.cellSize = 0.0f; }},
        {"agent shorter than 3 cells", [](NavMeshInput& in) { in.settings.agentHeight = 0.3f; }},
        {"ground too large for a tile",
         [](NavMeshInput& in) {
             in.groundVertices[2] = {4000, 0, 4000};
         }},
        {"everything covered",
         [](NavMeshInput& in) {
             in.obstacles[0] = {{0, 1, 0}, {25, 1, 25}, 0.0f};
         }},
    };
    for (const Case& c : cases) {
        // Starting from a fresh valid scene keeps each rejection tied to its own change.
        NavMeshInput input = WallScene();
        c.spoil(input);
        std::string error;
        EXPECT_EQ(NavMesh::Build(input, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
