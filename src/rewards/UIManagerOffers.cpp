// The offer buttons of the game screen: their timers, their slides in and out, and the panels
// their buttons open (double coins, super delivery, auto refill).
#include <string>

#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "presentation/NotificationHandler.h"
#include "presentation/UiStyle.h"
#include "rewards/AdManager.h"

using UiStyle::SetShown;
using UiStyle::Toast;

namespace {

// The 3 is spelled out in the text, while the refill check compares against
// OffersScreen::kMaxOrdersForRefill, so the two have to change together.
constexpr const char* kTooManyOrders = "You can pick max 3 type of food!";

// Gives null both for an empty reference and for an object that has no RectTransform.
RectTransform* RectOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// The timers run in this order each frame: double coins, auto refill, super delivery.
void UIManager::Update() {
    const float dt = scene().deltaTime();
    OffersScreen& o = offers;
    // The wait for the next offer sits in the else branch, so it stands still while a boost runs.
    // With 0.01 s left and a frame of 0.016 s, the boost is clamped to 0, its timer is hidden and
    // the bar is written as empty in that same frame.
    if (dummyTime2XCoin > 0.0f) {
        dummyTime2XCoin -= dt;
        if (dummyTime2XCoin <= 0.0f) {
            dummyTime2XCoin = 0.0f;
            SetShown(o.coin2xTimerObj, false);
        }
        // The fill is the share of the boost still left: 15 s of 60 gives 0.25. A total of 0 gives
        // an empty bar instead of a division by zero.
        if (o.coin2XTimerImg)
            o.coin2XTimerImg->SetFillAmount(
                o.totalTimeFor2XCoin > 0.0f ? dummyTime2XCoin / o.totalTimeFor2XCoin : 0.0f);
    } else if (o.timeIntervalOf2XCoin >= 0.0f) {
        // Still true at 0, so an offer not taken keeps being shown.
        o.timeIntervalOf2XCoin -= dt;
        // Going back to exactly 0 lets the next frame pass the >= 0 test again; a value left
        // negative would end the repeated showing.
        if (o.timeIntervalOf2XCoin <= 0.0f) {
            o.timeIntervalOf2XCoin = 0.0f;
            Show2XCoinsBtn();
        }
    }
    // This wait runs only while the button is inactive. The button is activated before its slide
    // starts, and the spent timer, at or below 0, does not fire again until it is set anew.
    if (o.btnAutoRefillAd && !o.btnAutoRefillAd->activeSelf() && o.dummyTimeAutoRefill > 0.0f) {
        o.dummyTimeAutoRefill -= dt;
        if (o.dummyTimeAutoRefill <= 0.0f) {
            o.btnAutoRefillAd->SetActive(true);
            o.autoRefillSlide.To(RectOf(o.btnAutoRefillAd), OfferButtonSlide::kShownX);
        }
    }
    // The strict test makes this timer fire once, on the frame it runs out. The 0 left behind
    // still counts as due for any later call of ShowSuperDeliveryBtn.
    if (o.timeIntervalOfSuperDelivery > 0.0f) {
        o.timeIntervalOfSuperDelivery -= dt;
        if (o.timeIntervalOfSuperDelivery <= 0.0f) {
            o.timeIntervalOfSuperDelivery = 0.0f;
            ShowSuperDeliveryBtn();
        }
    }
}

// Shared by the buttons that open or close an offer panel, so each of them gives the same press
// feedback.
void UIManager::PressPanel(const Ref<GameObject>& panel, bool shown) {
    SetShown(panel, shown);
    ButtonFeedback();
}

// Checks the wait itself, so an early call does nothing.
void UIManager::Show2XCoinsBtn() {
    if (offers.timeIntervalOf2XCoin <= 0.0f)
        offers.coin2XSlide.To(offers.coin2XAdBtn.get(), OfferButtonSlide::kShownX);
}

void UIManager::GamePlay2XCoinsClick() {
    PressPanel(offers.coin2XCoinPanel, true);
}

// The AdManager member passed along tells which reward the ad is for; nothing is granted here.
void UIManager::WatchAdFor2XCoins() {
    AdManager::RequestAdFor(&AdManager::rewardedClaim2x);
    ButtonFeedback();
}

void UIManager::Coin2xBackButton() {
    PressPanel(offers.coin2XCoinPanel, false);
}

void UIManager::GamePlaySuperDeliveryBtnClick() {
    PressPanel(offers.superDeliveryPanel, true);
}

void UIManager::WatchAdForSuperDelivery() {
    AdManager::RequestAdFor(&AdManager::rewardedSuperDelivery);
    ButtonFeedback();
}

void UIManager::SuperDeliveryBackButton() {
    PressPanel(offers.superDeliveryPanel, false);
}

void UIManager::AutoRefillAdHomeClick() {
    PressPanel(offers.autoRefillPanel, true);
}

// Feedback comes first, so a refused press still responds. The order count is checked before the
// request, so no ad is asked for when there are too many orders; a count equal to the limit still
// passes.
void UIManager::AutoRefillAdBtnClick() {
    ButtonFeedback();
    if (allCreatedFoods.size() > OffersScreen::kMaxOrdersForRefill) {
        Toast(kTooManyOrders);
        return;
    }
    AdManager::RequestAdFor(&AdManager::rewardedAutorefill);
}

void UIManager::AutoRefillBackClick() {
    PressPanel(offers.autoRefillPanel, false);
}
// Needs at least two created foods as well as a finished wait: with one food the button stays
// where it is, even at 0.
void UIManager::ShowSuperDeliveryBtn() {
    if (offers.timeIntervalOfSuperDelivery <= 0.0f && allCreatedFoods.size() > 1)
        offers.superDeliverySlide.To(offers.superDeliveryAdBtn.get(), OfferButtonSlide::kShownX);
}
