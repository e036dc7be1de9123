#pragma once
// Reads one district of the layout file: its block's spots and customers, its restaurants,
// buildings and ambient actors, and the pad, barrier and effect that open it.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "world/CityJson.h"
#include "world/CityLayout.h"

// What the districts must agree on with the rest of the file and with each other.
struct DistrictReadContext {
    std::vector<FoodType> templateFoods;  // foods that have customer templates
    std::set<std::string> restaurantNames;
    std::set<int> shopIds;
};

// `index` is the district's place in buying order (0 is the first district).
[[nodiscard]] CityDistrict ReadDistrict(const CityJson& entry, std::size_t index,
                                        DistrictReadContext& context);
