#pragma once
// Where the pieces of the city stand in the world. The scene builders and the navigation mesh
// both place boxes through these, so the mesh's holes match the buildings.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "world/CityLayout.h"

namespace CityGeometry {
[[nodiscard]] glm::quat Yaw(float degrees) noexcept;
// A point given relative to a frame at `origin` turned by `yawDegrees`, in that frame's parent.
[[nodiscard]] glm::vec3 Place(const glm::vec3& local, const glm::vec3& origin, float yawDegrees) noexcept;
// The same for a box: its base centre moves and its yaw adds up.
[[nodiscard]] CityBox Place(const CityBox& local, const glm::vec3& origin, float yawDegrees) noexcept;
// The middle of the box (its base centre raised by half its height).
[[nodiscard]] glm::vec3 Middle(const CityBox& box) noexcept;
// The food bin's trigger volume standing at `at` (world units): the area a courier walks into.
[[nodiscard]] CityBox FoodBinVolume(const glm::vec3& at) noexcept;
}  // namespace CityGeometry
