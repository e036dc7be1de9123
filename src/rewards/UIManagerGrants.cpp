// The grants that pay each offer once its ad has been watched: the double-coins boost, the super
// delivery, the auto refill, the party order and the VIP investor.
#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/Money.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "presentation/CameraFollower.h"
#include "presentation/UiStyle.h"
#include "progression/VFXCoins.h"
#include "rewards/AdManager.h"

using UiStyle::SetShown;

namespace {

constexpr int kPartyWithoutAdCash = 1000;
constexpr float kCustomerLeaveSeconds = 2.0f;

void StopFocus() {
    if (CameraFollower* camera = CameraFollower::Inst.get()) camera->StopTiltCamera();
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
    return {Money::Saturate(cash), Money::Saturate(tips)};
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

void UIManager::Coin2XSuccessMethod() {
    offers.timeIntervalOf2XCoin = OffersScreen::kOfferIntervalSeconds;
    dummyTime2XCoin = offers.totalTimeFor2XCoin;
    SetShown(offers.coin2xTimerObj, true);
    offers.coin2XSlide.To(offers.coin2XAdBtn.get(), OfferButtonSlide::kHiddenX);
    SetShown(offers.coin2XCoinPanel, false);
}

void UIManager::SuperDeliveryAdSuccessMethod() {
    offers.timeIntervalOfSuperDelivery = OffersScreen::kOfferIntervalSeconds;
    offers.superDeliverySlide.To(offers.superDeliveryAdBtn.get(), OfferButtonSlide::kHiddenX);
    SetShown(offers.superDeliveryPanel, false);
}

// With more than three restaurants the walk starts at the newest district's last restaurant, so
// the refill brings the food of the districts the player has just opened.
void UIManager::AutoRefillRewardSuccess() {
    SetShown(offers.autoRefillPanel, false);
    if (allCreatedFoods.size() > OffersScreen::kMaxOrdersForRefill) return;
    const GameManager* world = GameManager::Instance.get();
    const std::vector<Ref<FactoryHandler>> restaurants =
        world ? world->allUnlockBlockRestaurants : std::vector<Ref<FactoryHandler>>{};
    const auto refill = [this](const Ref<FactoryHandler>& restaurant) {
        if (allCreatedFoods.size() > OffersScreen::kMaxOrdersForRefill) return;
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
    AdManager::WithdrawOffer(&AdManager::rewardedPartysOrder);
    StopFocus();
    Customer* party = currentPartyOrderCustomer.get();
    if (!party) return;
    SetShown(party->cashParticle, true);
    EndPartyOrder(*party);
    party->DestroyCustomerAfterSeconds(kCustomerLeaveSeconds);
}
