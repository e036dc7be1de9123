#pragma once
// The city's balance as read from its tuning file: payouts per food, timers and the tables.
#include <array>
#include <vector>

#include "core/FoodType.h"
#include "core/TuningRecords.h"

struct FoodPayout {
    int cash = 0;
    int tip = 0;
};

struct CityTuning {
    std::array<FoodPayout, kFoodTypeCount> payouts{};  // by FoodType value; [0] unused
    float partyCustomerTime = 60.0f;                   // seconds
    float vipInvestorTime = 90.0f;                     // seconds
    float maxSpeedUpTime = 30.0f;                      // seconds
    UpgradeTables tables;                              // handed to DataHandler as they are
};
