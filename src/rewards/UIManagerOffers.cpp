// The rewarded offers of UIManager: the offer buttons of the game screen with their panels and
// timers, the banners of party orders, VIP investors and speed-up bicycles that open once the
// courier has stood still by them, the grants that pay each offer once its ad has been watched,
// and the shop.
#include <algorithm>
#include <limits>
#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiTweens.h"
#include "presentation/CameraFollower.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"
#include "progression/VFXCoins.h"
#include "rewards/AdManager.h"

namespace {

constexpr float kBannerCloseSeconds = 0.25f;  // the "Close" animation, then the banner goes
constexpr const char* kCloseTrigger = "Close";

// Offer buttons slide in from the left edge of the game screen and back out of it.
constexpr float kButtonShownX = 45.0f;
constexpr float kButtonHiddenX = -160.0f;
constexpr float kButtonSlideSeconds = 0.5f;
// A taken double-coins or super-delivery offer stays away this long (for double coins: after the
// boost has ended, since its interval counts only between boosts).
constexpr float kOfferIntervalSeconds = 180.0f;
// More carried orders than this and no restaurant hands over another load.
constexpr size_t kMaxOrdersForRefill = 2;
constexpr int kPartyWithoutAdCash = 1000;
constexpr float kCustomerLeaveSeconds = 2.0f;
constexpr const char* kTooManyOrders = "You can pick max 3 type of food!";

void SetFlag(bool AdManager::*flag, bool value) {
    if (AdManager* ads = AdManager::instance.get()) ads->*flag = value;
}

void StopFocus() {
    if (CameraFollower* camera = CameraFollower::Inst.get()) camera->StopTiltCamera();
}

Animator* BannerAnimator(const Ref<GameObject>& banner) {
    return banner ? banner->GetComponent<Animator>() : nullptr;
}

void ShowAd() {
    if (AdManager* ads = AdManager::instance.get()) ads->ShowRewardBasedVideo();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A slide from wherever the button is, dropping any slide still under way elsewhere; the same
// slide asked for again runs on.
void Slide(RectTransform* button, float x, OfferButtonSlide& slide) {
    if (!button) return;
    if (slide.x == x && (slide.tween.IsActive() || button->anchoredPosition.x == x)) return;
    button->scene().tweens().Kill(button);
    slide.tween = UiTweens::AnchorPosX(*button, x, kButtonSlideSeconds);
    slide.x = x;
}

RectTransform* RectOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

void Toast(const std::string& text) {
    if (NotificationHandler* toasts = NotificationHandler::Instance.get()) toasts->ShowNotification(text);
}

size_t CarriedOrders(const UIManager& ui) {
    return ui.allCreatedFoods.size();
}

// Every body's stack holds the same boxes, so all of them are emptied, not only the one shown:
// a stack left full would come back with the next vehicle.
void EmptyStacks() {
    PlayerHandler* player = PlayerHandler::Instance.get();
    if (!player) return;
    for (const Ref<StackHandler>& stack : player->allStacks) {
        if (stack) stack->RemoveAllFood();
    }
}

[[nodiscard]] Customer::Payment Payout(long long cash, long long tips) noexcept {
    const auto clamp = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, 0, std::numeric_limits<int>::max()));
    };
    return {clamp(cash), clamp(tips)};
}

void StartCoinFlight(int cash, int tips) {
    if (VFXCoins* coins = VFXCoins::Instance.get()) coins->AddCash(cash, tips);
}

// A party order is over whichever way it was paid: its block may grow the next one from zero.
void EndPartyOrder(Customer& party) {
    BlockHandler* block = party._currentBlock.get();
    if (!block) return;
    block->partyCustomerDummyTime = 0.0f;
    block->isPartyCustomerCreated = false;
    block->canCreatePartyCustomer = false;
}

}  // namespace

// One banner at a time: any other still open closes first, unpaid, as its own close button would
// close it, but leaves the camera to the focus the pad has just started on this banner's customer.
// The flag waits for the watch button, so an ad watched for another offer never pays this one. A
// close of 0.25 s ago must not hide the banner that has just come back, nor its "Close" play again.
void UIManager::OpenBanner(const Ref<GameObject>& banner) {
    for (const OpenOffer& other : BannerOffers()) {
        if (other.banner.get() == banner.get() || !other.banner || !other.banner->activeSelf()) continue;
        SetFlag(other.flag, false);
        if (!IsClosing(*other.banner)) CloseBanner(other.banner);
    }
    if (banner) {
        CancelPendingHides(*banner);
        if (Animator* animator = BannerAnimator(banner)) {
            // Back to its first state with "Close" reset, as after a fresh activation.
            animator->SetController(animator->controller());
        }
        banner->SetActive(true);
    }
    ButtonFeedback();
}

void UIManager::CloseBanner(const Ref<GameObject>& banner) {
    if (!banner) return;
    if (Animator* animator = BannerAnimator(banner)) animator->SetTrigger(kCloseTrigger);
    StartCoroutine(DisableGameobjectAfterSecond(kBannerCloseSeconds, banner));
}

void UIManager::PartyOrderOpenBanner() {
    OpenBanner(partyOrderAdPanel);
}
void UIManager::VipOpenBanner() {
    OpenBanner(vipAdPanel);
}
void UIManager::SpeedUpCycleOpenBanner() {
    OpenBanner(speedUpAdPanel);
}

// The banner stays while the ad runs: its grant or its close takes it away.
void UIManager::WatchBanner(bool AdManager::*flag) {
    StopFocus();
    SetFlag(flag, true);
    ShowAd();
    ButtonFeedback();
}

void UIManager::PartyOrderShowAds() {
    WatchBanner(&AdManager::rewardedPartysOrder);
}
void UIManager::VipShowAds() {
    WatchBanner(&AdManager::rewardedVipsInvestor);
}
void UIManager::SpeedUpCycleShowAds() {
    WatchBanner(&AdManager::rewardedSpeedUp);
}

void UIManager::DismissBanner(const Ref<GameObject>& banner, bool AdManager::*flag) {
    SetFlag(flag, false);
    StopFocus();
    CloseBanner(banner);
    ButtonFeedback();
}

void UIManager::PartyOrderBannerClose() {
    DismissBanner(partyOrderAdPanel, &AdManager::rewardedPartysOrder);
}
void UIManager::VipBannerClose() {
    DismissBanner(vipAdPanel, &AdManager::rewardedVipsInvestor);
}
void UIManager::SpeedUpCycleBannerClose() {
    DismissBanner(speedUpAdPanel, &AdManager::rewardedSpeedUp);
}

Routine UIManager::DisableGameobjectAfterSecond(float time, Ref<GameObject> go) {
    const unsigned long long ticket = ++nextHideTicket_;
    pendingHides_.push_back({go, ticket});
    co_await WaitSeconds(time);
    const auto pending = std::find_if(pendingHides_.begin(), pendingHides_.end(),
                                      [ticket](const PendingHide& hide) { return hide.ticket == ticket; });
    if (pending == pendingHides_.end()) co_return;  // cancelled
    pendingHides_.erase(pending);
    if (go) go->SetActive(false);
}

bool UIManager::IsClosing(const GameObject& go) const {
    return std::any_of(pendingHides_.begin(), pendingHides_.end(),
                       [&go](const PendingHide& hide) { return hide.go.get() == &go; });
}

std::array<UIManager::OpenOffer, 3> UIManager::BannerOffers() const {
    return {{{partyOrderAdPanel, &AdManager::rewardedPartysOrder},
             {vipAdPanel, &AdManager::rewardedVipsInvestor},
             {speedUpAdPanel, &AdManager::rewardedSpeedUp}}};
}

void UIManager::CancelPendingHides(const GameObject& go) {
    std::erase_if(pendingHides_, [&go](const PendingHide& hide) { return !hide.go || hide.go.get() == &go; });
}

void UIManager::ReleaseFocusWithoutBanner() {
    CameraFollower* camera = CameraFollower::Inst.get();
    if (!camera || !camera->isDummyFocus) return;
    for (const OpenOffer& offer : BannerOffers()) {
        if (offer.banner && offer.banner->activeInHierarchy()) return;
    }
    camera->StopTiltCamera();
}

// The timers run in this order each frame: double coins, auto refill, super delivery.
void UIManager::Update() {
    const float dt = scene().deltaTime();
    OffersScreen& o = offers;
    if (dummyTime2XCoin > 0.0f) {
        dummyTime2XCoin -= dt;
        if (dummyTime2XCoin <= 0.0f) {
            dummyTime2XCoin = 0.0f;
            SetShown(o.coin2xTimerObj, false);
        }
        if (o.coin2XTimerImg)
            o.coin2XTimerImg->SetFillAmount(
                o.totalTimeFor2XCoin > 0.0f ? dummyTime2XCoin / o.totalTimeFor2XCoin : 0.0f);
    } else if (o.timeIntervalOf2XCoin >= 0.0f) {
        // Still true at 0, so an offer not taken keeps being shown.
        o.timeIntervalOf2XCoin -= dt;
        if (o.timeIntervalOf2XCoin <= 0.0f) {
            o.timeIntervalOf2XCoin = 0.0f;
            Show2XCoinsBtn();
        }
    }
    if (o.btnAutoRefillAd && !o.btnAutoRefillAd->activeSelf() && o.dummyTimeAutoRefill > 0.0f) {
        o.dummyTimeAutoRefill -= dt;
        if (o.dummyTimeAutoRefill <= 0.0f) {
            o.btnAutoRefillAd->SetActive(true);
            Slide(RectOf(o.btnAutoRefillAd), kButtonShownX, o.autoRefillSlide);
        }
    }
    if (o.timeIntervalOfSuperDelivery > 0.0f) {
        o.timeIntervalOfSuperDelivery -= dt;
        if (o.timeIntervalOfSuperDelivery <= 0.0f) {
            o.timeIntervalOfSuperDelivery = 0.0f;
            ShowSuperDeliveryBtn();
        }
    }
}

void UIManager::Show2XCoinsBtn() {
    if (offers.timeIntervalOf2XCoin <= 0.0f)
        Slide(offers.coin2XAdBtn.get(), kButtonShownX, offers.coin2XSlide);
}

void UIManager::GamePlay2XCoinsClick() {
    SetShown(offers.coin2XCoinPanel, true);
    ButtonFeedback();
}

void UIManager::WatchAdFor2XCoins() {
    SetFlag(&AdManager::rewardedClaim2x, true);
    ShowAd();
    ButtonFeedback();
}

void UIManager::Coin2xBackButton() {
    SetShown(offers.coin2XCoinPanel, false);
    ButtonFeedback();
}

void UIManager::Coin2XSuccessMethod() {
    offers.timeIntervalOf2XCoin = kOfferIntervalSeconds;
    dummyTime2XCoin = offers.totalTimeFor2XCoin;
    SetShown(offers.coin2xTimerObj, true);
    Slide(offers.coin2XAdBtn.get(), kButtonHiddenX, offers.coin2XSlide);
    SetShown(offers.coin2XCoinPanel, false);
}

void UIManager::GamePlaySuperDeliveryBtnClick() {
    SetShown(offers.superDeliveryPanel, true);
    ButtonFeedback();
}

void UIManager::WatchAdForSuperDelivery() {
    SetFlag(&AdManager::rewardedSuperDelivery, true);
    ShowAd();
    ButtonFeedback();
}

void UIManager::SuperDeliveryBackButton() {
    SetShown(offers.superDeliveryPanel, false);
    ButtonFeedback();
}

void UIManager::SuperDeliveryAdSuccessMethod() {
    offers.timeIntervalOfSuperDelivery = kOfferIntervalSeconds;
    Slide(offers.superDeliveryAdBtn.get(), kButtonHiddenX, offers.superDeliverySlide);
    SetShown(offers.superDeliveryPanel, false);
}

void UIManager::AutoRefillAdHomeClick() {
    ButtonFeedback();
    SetShown(offers.autoRefillPanel, true);
}

void UIManager::AutoRefillAdBtnClick() {
    ButtonFeedback();
    if (CarriedOrders(*this) > kMaxOrdersForRefill) {
        Toast(kTooManyOrders);
        return;
    }
    SetFlag(&AdManager::rewardedAutorefill, true);
    ShowAd();
}

void UIManager::AutoRefillBackClick() {
    ButtonFeedback();
    SetShown(offers.autoRefillPanel, false);
}

// With more than three restaurants the walk starts at the newest district's last restaurant, so
// the refill brings the food of the districts the player has just opened.
void UIManager::AutoRefillRewardSuccess() {
    SetShown(offers.autoRefillPanel, false);
    if (CarriedOrders(*this) > kMaxOrdersForRefill) return;
    const GameManager* world = GameManager::Instance.get();
    const std::vector<Ref<FactoryHandler>> restaurants =
        world ? world->allUnlockBlockRestaurants : std::vector<Ref<FactoryHandler>>{};
    const auto refill = [this](const Ref<FactoryHandler>& restaurant) {
        if (CarriedOrders(*this) > kMaxOrdersForRefill) return;
        if (restaurant) restaurant->CreateFood(true);
    };
    if (restaurants.size() <= 3) {
        Log::Info("b");
        std::for_each(restaurants.begin(), restaurants.end(), refill);
    } else {
        Log::Info("a");
        std::for_each(restaurants.rbegin(), restaurants.rend(), refill);
    }
    offers.dummyTimeAutoRefill = offers.totalTimeForAutoRefill;
    SetShown(offers.btnAutoRefillAd, false);
}

void UIManager::ShowSuperDeliveryBtn() {
    if (offers.timeIntervalOfSuperDelivery <= 0.0f && CarriedOrders(*this) > 1)
        Slide(offers.superDeliveryAdBtn.get(), kButtonShownX, offers.superDeliverySlide);
}

// Sells every carried order to the party at its price and tip, whatever the party asked for.
void UIManager::PartyOrderAdShowSuccess() {
    SetShown(partyOrderAdPanel, false);
    if (allCreatedFoods.empty()) return;
    const GameManager* world = GameManager::Instance.get();
    long long cash = 0, tips = 0;
    for (const Ref<FoodItem>& order : allCreatedFoods) {
        if (!order) continue;
        const auto food = static_cast<size_t>(FoodIndex(order->type));
        if (world && food < world->allFoodPrise.size())
            cash += 1LL * world->allFoodPrise[food] * order->foodCount;
        if (world && food < world->allFoodTip.size())
            tips += 1LL * world->allFoodTip[food] * order->foodCount;
        order->DeliverAllFoodToOneCustomer();
    }
    allCreatedFoods.clear();
    EmptyStacks();
    if (dummyTime2XCoin > 0.0f) cash *= 2, tips *= 2;
    const Customer::Payment pay = Payout(cash, tips);
    Customer::CreditPayment(pay);

    Customer* party = currentPartyOrderCustomer.get();
    if (!party) return;
    SetShown(party->timerUi, false);
    SetShown(party->requirementUiObj, false);
    SetShown(party->particleUiObj, false);
    ShowAwesomeText();
    Log::Info("Party order success        " + std::to_string(pay.cash) + "      " + std::to_string(pay.tips));
    SetShown(party->cashParticle, true);
    StartCoinFlight(pay.cash, pay.tips);
    if (BlockHandler* block = party->_currentBlock.get()) {
        std::vector<Ref<GameObject>>& list = block->allCreatedCustomers;
        const auto it = std::find_if(list.begin(), list.end(), [party](const Ref<GameObject>& c) {
            return c.get() == &party->gameObject();
        });
        if (it != list.end()) {
            list.erase(it);
            Log::Info("Party Customer is available list " + block->gameObject().name);
        } else {
            Log::Info("Party Customer is not available in all created customer list " +
                      block->gameObject().name);
        }
    }
    EndPartyOrder(*party);
    scene().Destroy(party->gameObject(), kCustomerLeaveSeconds);
}

void UIManager::VIPInvestorAdShowSuccess() {
    SetShown(vipAdPanel, false);
    Customer* vip = currentVipCustomer.get();
    if (!vip) return;
    const long long reward = dummyTime2XCoin > 0.0f ? 2LL * vip->randomRewardInt : vip->randomRewardInt;
    const Customer::Payment pay = Payout(reward, 0);
    Customer::CreditPayment(pay);
    StartCoinFlight(pay.cash, 0);
    // Its volume goes at once, so the courier cannot touch it again while it leaves.
    if (Collider* volume = vip->gameObject().GetComponent<Collider>()) volume->SetEnabled(false);
    scene().Destroy(vip->gameObject(), kCustomerLeaveSeconds);
}

void UIManager::PartyOrderAdSuccessMethod() {
    for (const Ref<FoodItem>& order : allCreatedFoods) {
        if (order) scene().Destroy(order->gameObject());
    }
    allCreatedFoods.clear();
    Customer::CreditPayment(Payout(kPartyWithoutAdCash, 0));
    EmptyStacks();
    StartCoinFlight(kPartyWithoutAdCash, 0);
    SetShown(partyOrderAdPanel, false);
    SetFlag(&AdManager::rewardedPartysOrder, false);
    StopFocus();
    Customer* party = currentPartyOrderCustomer.get();
    if (!party) return;
    SetShown(party->cashParticle, true);
    EndPartyOrder(*party);
    party->DestroyCustomerAfterSeconds(kCustomerLeaveSeconds);
}

void UIManager::ShopButtonClick() {
    if (const DataHandler* data = DataHandler::Instance.get()) WriteShopCounters(data->Cash, data->Tip);
    SetShown(offers.shopScreen, true);
    ButtonFeedback();
}

void UIManager::ShopButtonBackClick() {
    SetShown(offers.shopScreen, false);
    ButtonFeedback();
}

void UIManager::WriteShopCounters(int cash, int tip) {
    if (offers.totalCashTextShopScreen) offers.totalCashTextShopScreen->text = std::to_string(cash);
    if (offers.totalTipTextShopScreen) offers.totalTipTextShopScreen->text = std::to_string(tip);
}
