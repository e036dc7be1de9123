/*
 * Checks that the content hash, which names cache files, is equal for equal input and differs
 * after any one of the listed changes. Each case alters one thing in a copy of the wall scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/navigation/NavMeshInput.h"
#include "engine/navigation/NavTestScenes.h"

using namespace navtest;

TEST(NavMeshInputTest, HashFollowsEveryNumberAndNothingElse) {
    const NavMeshInput base = WallScene();
    NavMeshInput copy;
    AddGroundRect(copy, -20, -20, 20, 20);
    copy.obstacles.push_back(kWall);
    copy.groundVertices.reserve(100);  // capacity is not content
    EXPECT_EQ(NavMeshContentHash(base), NavMeshContentHash(copy));

    struct Case {
        const char* what;
        std::function<void(NavMeshInput&)> change;
    };
    // Swapping indices 1 and 2 turns the first triangle from 0, 2, 1 into 0, 1, 2: same corners,
    // other winding. The extra obstacle is an exact duplicate, so repeats count as well.
    const Case cases[] = {
        {"vertex", [](NavMeshInput& in) { in.groundVertices[3].z += 0.001f; }},
        {"triangle order", [](NavMeshInput& in) { std::swap(in.groundTriangles[1], in.groundTriangles[2]); }},
        {"obstacle yaw", [](NavMeshInput& in) { in.obstacles[0].yawRadians = 0.1f; }},
        {"obstacle height", [](NavMeshInput& in) { in.obstacles[0].halfExtents.y = 2.0f; }},
        {"extra obstacle", [](NavMeshInput& in) { in.obstacles.push_back(kWall); }},
        {"agent radius", [](NavMeshInput& in) { in.settings.agentRadius = 0.6f; }},
        {"verts per poly", [](NavMeshInput& in) { in.settings.vertsPerPoly = 5; }},
    };
    for (const Case& c : cases) {
        NavMeshInput changed = base;
        c.change(changed);
        EXPECT_NE(NavMeshContentHash(changed), NavMeshContentHash(base)) << c.what;
    }
}
