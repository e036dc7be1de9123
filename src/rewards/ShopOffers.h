#pragma once
// The shop's coins offer: a rewarded ad that pays a fixed sum of cash.
#include "engine/core/Component.h"

class ShopOffers : public Component {
public:
    static constexpr int kAdCoins = 500;  // cash paid for one watched ad

    void ShowAdsForCoin();
    // The grant needs nothing of this component, so the ad service may credit it without one.
    static void RewardSuccessForAdCoins();
};
