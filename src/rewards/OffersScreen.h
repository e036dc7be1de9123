#pragma once
// The rewarded offers' part of UIManager: the offer buttons of the game screen with their panels
// and timers (double coins, super delivery, auto refill) and the shop screen.
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/OfferButtonSlide.h"

struct OffersScreen {
    // A taken double-coins or super-delivery offer stays away this long (for double coins: after
    // the boost has ended, since its interval counts only between boosts).
    static constexpr float kOfferIntervalSeconds = 180.0f;
    // More carried orders than this and no restaurant hands over another load.
    static constexpr size_t kMaxOrdersForRefill = 2;

    // Double coins. The boost itself is UIManager.dummyTime2XCoin, read by every payout.
    Ref<RectTransform> coin2XAdBtn;
    Ref<GameObject> coin2XCoinPanel;
    Ref<GameObject> coin2xTimerObj;     // the running-boost indicator
    Ref<Image> coin2XTimerImg;          // fill 0..1: the boost time left
    float totalTimeFor2XCoin = 0.0f;    // seconds a boost lasts; the tuning file gives it
    float timeIntervalOf2XCoin = 0.0f;  // seconds until the button comes back; counts only between boosts

    // Super delivery.
    Ref<RectTransform> superDeliveryAdBtn;
    Ref<GameObject> superDeliveryPanel;
    float timeIntervalOfSuperDelivery = 0.0f;  // seconds until the offer may show again

    // Auto refill.
    Ref<GameObject> btnAutoRefillAd;  // with a RectTransform
    Ref<GameObject> autoRefillPanel;
    float totalTimeForAutoRefill = 0.0f;  // seconds between offers; the tuning file gives it
    float dummyTimeAutoRefill = 0.0f;     // seconds until the button returns

    OfferButtonSlide coin2XSlide, superDeliverySlide, autoRefillSlide;

    // Shop.
    Ref<GameObject> shopScreen;
    Ref<Text> totalCashTextShopScreen, totalTipTextShopScreen;
};
