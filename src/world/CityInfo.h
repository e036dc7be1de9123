#pragma once
// The city as the state dump lists it, read from the built scene: per district its name,
// whether it is open and its pad; per restaurant its food, district and pickup point.
#include <cstdint>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/FoodType.h"

class Scene;

struct DistrictInfo {
    std::string name;  // "1", "1.1" ... "6"
    bool open = false;
    std::string padName;  // empty for the first district
    int padPrice = 0;
    std::optional<glm::vec3> padPosition;
};

struct RestaurantInfo {
    std::string name;
    FoodType food = FoodType::None;
    std::string district;
    glm::vec3 pickup{0.0f};  // the middle of the pickup volume
};

namespace CityInfo {
// In buying order; empty for a scene without a city.
[[nodiscard]] std::vector<DistrictInfo> Districts(const Scene& scene);
// District by district, in each block's order.
[[nodiscard]] std::vector<RestaurantInfo> Restaurants(const Scene& scene);

// Bit i set while the i-th district in buying order is open; a cheap test of whether the
// places of Districts and Restaurants may have changed. 0 for a scene without a city.
[[nodiscard]] std::uint32_t OpenDistrictMask(const Scene& scene);

// {name, open, padName, padPrice, padPosition: [x, y, z] or null}
[[nodiscard]] nlohmann::json ToJson(const DistrictInfo& district);
// {name, food: "HotDog", district, pickup: [x, y, z]}
[[nodiscard]] nlohmann::json ToJson(const RestaurantInfo& restaurant);
}  // namespace CityInfo
