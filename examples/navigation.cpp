// Navigation example: a 40 x 40 m yard with a wall across it; one walker finds its way around
// the wall. Set up, update until it arrives, print what happened, tear down.
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"

namespace {

NavMeshInput Yard() {
    NavMeshInput input;
    input.groundVertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
    input.groundTriangles = {0, 2, 1, 0, 3, 2};
    input.obstacles.push_back({{0.0f, 1.0f, 0.0f}, {1.5f, 1.0f, 8.0f}, 0.0f});
    return input;
}

}  // namespace

int main() {
    // Set up: the mesh, a crowd over it, one walker.
    std::string error;
    auto mesh = NavMesh::Build(Yard(), &error);
    if (!mesh) {
        std::fprintf(stderr, "navmesh: %s\n", error.c_str());
        return 1;
    }
    auto crowd = NavCrowd::Create(*mesh);
    if (!crowd) return 1;
    const glm::vec3 start{-12, 0, 0};
    const glm::vec3 goal{12, 0, 0};
    const NavAgentId walker = crowd->AddAgent(start, NavAgentParams{0.5f, 2.0f, 3.5f, 8.0f, 0.2f});
    std::vector<glm::vec3> corners;
    if (walker.isNull() || !mesh->FindPath(start, goal, corners) || !crowd->SetDestination(walker, goal))
        return 1;

    std::printf("path around the wall (%zu corners):\n", corners.size());
    for (const glm::vec3& c : corners) std::printf("  (%6.2f, %5.2f, %6.2f)\n", c.x, c.y, c.z);

    // Update at 60 frames a second until the walker arrives (or a minute passes); draw by
    // printing where it is twice a second.
    constexpr float kDt = 1.0f / 60.0f;
    int frame = 0;
    for (; frame < 60 * 60 && !crowd->hasArrived(walker); ++frame) {
        crowd->Update(kDt);
        if (frame % 30 == 0) {
            const glm::vec3 p = crowd->position(walker);
            std::printf("t=%5.2fs  walker at (%6.2f, %6.2f)\n", static_cast<double>(frame * kDt), p.x, p.z);
        }
    }
    const glm::vec3 end = crowd->position(walker);
    const bool arrived = crowd->hasArrived(walker);
    std::printf("%s after %.2fs at (%.2f, %.2f)\n", arrived ? "arrived" : "gave up",
                static_cast<double>(frame * kDt), end.x, end.z);

    // Tear down: the walker, then the crowd before the mesh it walks on.
    crowd->RemoveAgent(walker);
    crowd.reset();
    mesh.reset();
    return arrived ? 0 : 1;
}
