#pragma once
// The plain input of a navigation mesh build: walkable ground triangles, box obstacles that
// cut the ground, and the build settings; plus the content hash that keys the build cache.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// Voxel and agent settings of a build. Lengths in metres, y up. Defaults suit a small city.
struct NavBuildSettings {
    float cellSize = 0.3f;               // xz voxel size [Limit: > 0]
    float cellHeight = 0.2f;             // y voxel size [Limit: > 0]
    float agentRadius = 0.5f;            // walkable area keeps this far from walls [Limit: >= 0]
    float agentHeight = 2.0f;            // minimum headroom [Limit: >= 3 * cellHeight]
    float agentMaxClimb = 0.4f;          // highest step an agent walks up [Limit: >= 0]
    float agentMaxSlopeDegrees = 45.0f;  // steeper ground is not walkable [Limit: 0..89]
    float regionMinSize = 8.0f;          // islands smaller than this many cells a side vanish [Limit: >= 0]
    float regionMergeSize = 20.0f;       // regions below this many cells a side merge [Limit: >= 0]
    float edgeMaxLength = 12.0f;         // longest polygon border edge, 0 = no limit [Limit: >= 0]
    float edgeMaxError = 1.3f;           // border deviation from the voxel outline, in cells [Limit: >= 0]
    int vertsPerPoly = 6;                // [Limit: 3..6]
    float detailSampleDistance = 6.0f;   // height detail sample spacing in cells, < 0.9 = none
    float detailSampleMaxError = 1.0f;   // height detail error, in cell heights [Limit: >= 0]
};

// A solid box that removes the walkable area under it and within the agent radius around it.
struct NavObstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};  // [Limit: > 0 on each axis]
    float yawRadians = 0.0f;      // turn about +y (counter-clockwise seen from above)
};

struct NavMeshInput {
    std::vector<glm::vec3> groundVertices;  // metres
    std::vector<int> groundTriangles;       // three vertex indices a triangle, either winding
    std::vector<NavObstacle> obstacles;
    NavBuildSettings settings;
};

// A stable 64-bit hash of every number in `input` (same input -> same hash on every run).
[[nodiscard]] std::uint64_t NavMeshContentHash(const NavMeshInput& input) noexcept;

// False with a reason in `error` (may be null) when `input` cannot be built.
[[nodiscard]] bool ValidateNavMeshInput(const NavMeshInput& input, std::string* error);
