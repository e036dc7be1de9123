#pragma once
// Reads the city's tuning file: cash and tip for every food, the party, VIP and speed-up
// times, the six upgrade tables and exactly six vehicles. Field names are the records' own.
//
// Format: foods {HotDog: {cash, tip}, ...every food}, partyCustomerTime, vipInvestorTime,
//   maxSpeedUpTime, carryingCapacityListPlayer ... countDownListStaff [{capacity, prise}],
//   vehicleClass [{vehicleName, unlockCost, defaultCapacityFoodItem,
//                  upgrades [{capacityOfFoodItem, cost}]}]
#include "world/CityJson.h"
#include "world/CityTuning.h"

[[nodiscard]] CityTuning ReadCityTuning(const CityJson& root);
