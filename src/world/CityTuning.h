#pragma once
// The city's balance as read from its tuning file: payouts per food, timers, offline
// tip rates and the tables.
#include <array>
#include <vector>

#include "core/FoodType.h"
#include "core/TuningRecords.h"

struct FoodPayout {
    int cash = 0;
    int tip = 0;
};

// The rewarded offers' times, in seconds: how long a boost and the refill pause last, and when
// each offer first appears after the start.
struct OfferTuning {
    float totalTimeFor2XCoin = 0.0f;
    float totalTimeForAutoRefill = 0.0f;
    float timeIntervalOf2XCoin = 0.0f;
    float timeIntervalOfSuperDelivery = 0.0f;
};

struct CityTuning {
    std::array<FoodPayout, kFoodTypeCount> payouts{};  // by FoodType value; [0] unused
    float partyCustomerTime = 0.0f;                    // seconds
    float vipInvestorTime = 0.0f;                      // seconds
    float maxSpeedUpTime = 0.0f;                       // seconds
    float ratingDelay = 0.0f;                          // seconds of play before the rating prompt
    float splashFill = 0.0f;                           // the splash's loading bar at first, 0..1
    // Offline tips per minute once each district is bought: index 1 = 1.1, 2..6; index 0, the
    // rate before any purchase, is the saved rate's default.
    std::vector<float> tipsValue;
    UpgradeTables tables;  // handed to DataHandler as they are
    OfferTuning offers;
};
