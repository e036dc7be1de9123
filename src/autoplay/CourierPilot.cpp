#include "autoplay/CourierPilot.h"

#include <cmath>

#include "engine/navigation/NavMesh.h"

namespace {
float DistanceXZ(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
}  // namespace

glm::vec2 CourierPilot::StickFor(glm::vec3 d) noexcept {
    // The courier moves along (V, 0, -H) for a stick at (H, V).
    const float length = std::hypot(d.x, d.z);
    if (length < 1e-6f) return {0.0f, 0.0f};
    return {-d.z / length, d.x / length};
}

std::optional<glm::vec2> CourierPilot::Steer(const NavMesh* mesh, glm::vec3 position, glm::vec3 goal,
                                             float arriveRadius) {
    if (DistanceXZ(position, goal) <= arriveRadius) return std::nullopt;
    glm::vec3 next = goal;
    if (mesh) {
        corners_.clear();
        // Even a goal off the mesh gives the corners towards its nearest reachable point.
        (void)mesh->FindPath(position, goal, corners_);
        // Past the nearest reachable point of a goal off the mesh (the food bin's ring): head
        // straight in. A path from off the mesh would lead back out first.
        if (!corners_.empty() && DistanceXZ(position, goal) <= DistanceXZ(corners_.back(), goal) + 0.15f) {
            return StickFor(goal - position);
        }
        for (const glm::vec3& corner : corners_) {
            if (DistanceXZ(corner, position) > 0.15f) {
                next = corner;
                break;
            }
        }
    }
    return StickFor(next - position);
}
