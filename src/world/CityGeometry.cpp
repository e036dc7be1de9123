/*
 * Placement arithmetic without any state: a box is held by its base centre, its size and a yaw
 * about the vertical axis.
 */
#include "world/CityGeometry.h"

namespace CityGeometry {

glm::quat Yaw(float degrees) noexcept {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Turns first, then moves: with a yaw of 90 the local point (0, 0, 2) becomes (2, 0, 0) before the
// origin is added.
glm::vec3 Place(const glm::vec3& local, const glm::vec3& origin, float yawDegrees) noexcept {
    return origin + Yaw(yawDegrees) * local;
}

CityBox Place(const CityBox& local, const glm::vec3& origin, float yawDegrees) noexcept {
    CityBox placed = local;
    placed.center = Place(local.center, origin, yawDegrees);
    placed.yawDegrees = local.yawDegrees + yawDegrees;
    return placed;
}

glm::vec3 Middle(const CityBox& box) noexcept {
    return box.center + glm::vec3(0.0f, box.size.y * 0.5f, 0.0f);
}

CityBox FoodBinVolume(const glm::vec3& at) noexcept {
    CityBox volume;
    volume.center = at;
    volume.size = glm::vec3(1.4f, 1.2f, 1.4f);  // the bin with the ring around its foot
    return volume;
}

}  // namespace CityGeometry
