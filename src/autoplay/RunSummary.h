#pragma once
// The run's figures as one JSON object, times in game seconds (null for one not reached):
//  - purchases: [{time, what, price, purse: "cash" | "tips"}] in buying order;
//  - deliveriesPerMinute: the courier's own deliveries over the run's minutes;
//  - longestWithoutPurchase: the longest stretch from the start, a purchase or the end to the
//    next of them, ending at the moment the game sold nothing more when that came;
//  - district11At, allDistrictsAt, allVehiclesAt (all six unlocked), everythingAt (every row
//    that changes play at its cap: districts, vehicles and their levels, staff, carrying levels);
//  - cashPerDeliveryByDistrict: [{district, cash, deliveries}] for every district in buying
//    order, cash the mean a courier's delivery there paid (null without one);
//  - hirePaybackMinutes: per hire made in the run, its price over its own employee's cash a
//    minute in the ten minutes after the hire (to the end, if sooner); null when less than a
//    minute of it was seen or the employee earned nothing in it.
#include <nlohmann/json.hpp>

#include "autoplay/RunRecord.h"

namespace RunSummary {
inline constexpr double kLeastPaybackWindow = 60.0;  // game seconds
[[nodiscard]] nlohmann::json ToJson(const RunRecord& record);
[[nodiscard]] double LongestWithoutPurchase(const RunRecord& record);
}  // namespace RunSummary
