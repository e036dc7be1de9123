#pragma once
// Reads the city's tuning file: cash and tip for every food, the party, VIP and speed-up
// times, the offline tip rate of each district, the six upgrade tables and exactly six
// vehicles. Field names are the records' own.
//
// Format: foods {HotDog: {cash, tip}, ...every food}, partyCustomerTime, vipInvestorTime,
//   maxSpeedUpTime, tipsValue [rate per minute for 1.1, 2 ... 6], carryingCapacityListPlayer ...
//   countDownListStaff [{capacity, prise}], vehicleClass [{vehicleName, unlockCost, defaultCapacityFoodItem,
//                  upgrades [{capacityOfFoodItem, cost}]}]
#include "world/CityJson.h"
#include "world/CityTuning.h"

[[nodiscard]] CityTuning ReadCityTuning(const CityJson& root);
