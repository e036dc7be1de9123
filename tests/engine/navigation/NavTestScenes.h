#pragma once
// Small walkable scenes shared by the navigation tests: a 40 x 40 m ground with a wall across
// the straight line between the two test points, and two ground islands with a gap.
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshInput.h"

namespace navtest {

// A wall 3 m thick and 16 m long, centred on the origin, across the x axis.
inline const NavObstacle kWall{{0.0f, 1.0f, 0.0f}, {1.5f, 1.0f, 8.0f}, 0.0f};
inline const glm::vec3 kWest{-12.0f, 0.0f, 0.0f};
inline const glm::vec3 kEast{12.0f, 0.0f, 0.0f};

inline void AddGroundRect(NavMeshInput& input, float x0, float z0, float x1, float z1) {
    const int base = static_cast<int>(input.groundVertices.size());
    for (const glm::vec3& v :
         {glm::vec3(x0, 0, z0), glm::vec3(x1, 0, z0), glm::vec3(x1, 0, z1), glm::vec3(x0, 0, z1)}) {
        input.groundVertices.push_back(v);
    }
    for (int corner : {0, 2, 1, 0, 3, 2}) input.groundTriangles.push_back(base + corner);
}

inline NavMeshInput WallScene() {
    NavMeshInput input;
    AddGroundRect(input, -20, -20, 20, 20);
    input.obstacles.push_back(kWall);
    return input;
}

// Two 18 x 20 m islands, x in [-20, -2] and [2, 20].
inline NavMeshInput IslandsScene() {
    NavMeshInput input;
    AddGroundRect(input, -20, -10, -2, 10);
    AddGroundRect(input, 2, -10, 20, 10);
    return input;
}

// True when `p` lies over the obstacle's footprint grown by `margin` on every side.
inline bool OverFootprint(glm::vec3 p, const NavObstacle& o, float margin) {
    const float c = std::cos(o.yawRadians);
    const float s = std::sin(o.yawRadians);
    const float dx = p.x - o.center.x;
    const float dz = p.z - o.center.z;
    const float localX = dx * c - dz * s;
    const float localZ = dx * s + dz * c;
    return std::abs(localX) < o.halfExtents.x + margin && std::abs(localZ) < o.halfExtents.z + margin;
}

inline float DistanceXZ(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace navtest
