#include "world/CityNavMesh.h"

#include "world/CityGeometry.h"

namespace {

// Paths keep this much beyond the agent radius off the food bin's volume, more than the
// courier's own radius, so a path never brushes the bin: only a courier who means to walk into
// it throws its orders away.
constexpr float kFoodBinClearance = 0.2f;

NavObstacle Obstacle(const CityBox& box) {
    return {CityGeometry::Middle(box), box.size * 0.5f, glm::radians(box.yawDegrees)};
}

// The ground's top face as two triangles.
void AddGround(const CityBox& ground, NavMeshInput& input) {
    const glm::vec3 half(ground.size.x * 0.5f, 0.0f, ground.size.z * 0.5f);
    const glm::vec3 c = ground.center;
    input.groundVertices = {c + glm::vec3(-half.x, 0.0f, -half.z), c + glm::vec3(half.x, 0.0f, -half.z),
                            c + glm::vec3(half.x, 0.0f, half.z), c + glm::vec3(-half.x, 0.0f, half.z)};
    input.groundTriangles = {0, 2, 1, 0, 3, 2};
}

}  // namespace

NavMeshInput CityNavMeshInput(const CityLayout& layout) {
    NavMeshInput input;
    AddGround(layout.ground, input);
    for (const CityBox& fence : layout.fences) input.obstacles.push_back(Obstacle(fence));
    for (const CityDistrict& d : layout.districts) {
        if (d.foodBin) {
            CityBox keepOff = CityGeometry::FoodBinVolume(d.origin + *d.foodBin);
            keepOff.size += glm::vec3(2.0f * kFoodBinClearance, 0.0f, 2.0f * kFoodBinClearance);
            input.obstacles.push_back(Obstacle(keepOff));
        }
        for (const CityBox& building : d.buildings) {
            input.obstacles.push_back(Obstacle(CityGeometry::Place(building, d.origin, 0.0f)));
        }
        for (const CityRestaurant& r : d.restaurants) {
            const glm::vec3 at = d.origin + r.at;
            input.obstacles.push_back(
                Obstacle(CityGeometry::Place(layout.restaurantShape.building, at, r.yawDegrees)));
        }
    }
    return input;
}
