/*
 * Fills a restaurant's progress bar while the courier stands in its pickup area and tries to hand
 * over a load each time it is full. StartCreatingFood arms the bar, Update runs it, and CreateFood
 * adds a carried entry and then the boxes. The first load handed over also saves the opening and
 * places the first customer; that saved opening decides how the intro panel and bicycle look at
 * the next start.
 */
#include "delivery/FactoryHandler.h"

#include <string>

#include "core/DataHandler.h"
#include "delivery/ActiveStack.h"
#include "delivery/BlockHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "presentation/NotificationHandler.h"
#include "presentation/UiStyle.h"

using UiStyle::Toast;

namespace {

constexpr float kIntroCheckDelay = 0.2f;
constexpr const char* kOpened = "Open";

// The -1 without saved state fails each threshold check below, so the bicycle is then not shown.
[[nodiscard]] int UnlockCount() {
    const DataHandler* data = DataHandler::Instance.get();
    return data ? data->UnlockCityCount.get() : -1;
}

[[nodiscard]] std::string ShopKey(int shopId) {
    return "Shop" + std::to_string(shopId);
}

}  // namespace

void FactoryHandler::Start() {
    StartCoroutine(EnableCall());
    dummyTime = 0.0f;
    if (uiFillObj) uiFillObj->SetActive(false);
}

Routine FactoryHandler::EnableCall() {
    // BlockHandler::Start may clear the saved opening through ForgetOpened; when both start
    // together, the wait lets that happen before the opening is read.
    co_await WaitSeconds{kIntroCheckDelay};
    if (!introPanel) co_return;
    if (IsOpened()) {
        introPanel->SetActive(false);
        if (UnlockCount() >= 1) {
            Log::Error("Speed Up enable here 3");
            ShowBicycle();
        }
    } else if (speedUpBicycle) {
        speedUpBicycle->SetActive(false);
    }
}

bool FactoryHandler::IsOpened() const {
    const Preferences* prefs = scene().Service<Preferences>();
    return prefs && !prefs->GetString(ShopKey(shopId), "").empty();
}

void FactoryHandler::ShowBicycle() {
    if (speedUpBicycle) speedUpBicycle->SetActive(true);
}

void FactoryHandler::StartCreatingFood() {
    Log::Info("Start Create food");
    // Hiding the panel does not open the restaurant: DisableIntro saves the opening, and only
    // after a load.
    if (introPanel && introPanel->activeSelf()) {
        introPanel->SetActive(false);
        if (UnlockCount() >= 0) ShowBicycle();
    }
    isPlayerRestaurant = true;
    const UIManager* ui = UIManager::Instance.get();
    if (ui && ui->allCreatedFoods.size() >= kMaxCarriedEntries) {
        Toast("You can pick max 3 type of food!");
        return;
    }
    if (uiFillObj) uiFillObj->SetActive(true);
    isStartCreatingFood = true;
    dummyTime = 0.0f;
}

void FactoryHandler::StopCreatingFood() {
    isPlayerRestaurant = false;
    dummyTime = 0.0f;
    isStartCreatingFood = false;
    if (uiFillObj) uiFillObj->SetActive(false);
}

void FactoryHandler::Update() {
    // Written so that a time of 0, below 0 or NaN never completes a bar.
    if (!isStartCreatingFood || isReachAtMaxFoodCreation || !(dummyTime < timeToCreateFood)) return;
    // Drawn from the time before this frame is added, so the fill stays below 1: 3 s of 4 s shows
    // 0.75.
    if (fillImage) fillImage->SetFillAmount(dummyTime / timeToCreateFood);
    dummyTime += scene().deltaTime();
    if (dummyTime >= timeToCreateFood) {
        // Reset first, since CreateFood may restart the bar. A refused load leaves the bar armed,
        // and it runs again from 0.
        dummyTime = 0.0f;
        CreateFood(false);
    }
}

void FactoryHandler::CreateFood(bool isAutoRefill) {
    Log::Info(std::string("Factory ") + (isAutoRefill ? "True" : "False"));
    PlayerHandler* player = PlayerHandler::Instance.get();
    UIManager* ui = UIManager::Instance.get();
    if (!player || !ui) {
        Log::Error("Factory '" + gameObject().name + "': no courier or UI manager, no load handed over");
        return;
    }
    // Read before the entry is made, so each stack gets this same capacity whatever making the
    // entry does to it.
    const int capacity = player->currentFoodCapacity;
    if (capacity <= 0) {
        Toast("Food carrying capacity is full!");
        Log::Warning("Player food capacity is full!");
        return;
    }
    // Boxes without an entry could never be delivered, so a load without one is not handed over.
    if (!ui->CreateFood(_foodType)) return;
    // Comes after the entry exists, so a refused load does not open the restaurant.
    DisableIntro();
    if (isPlayerRestaurant) StartCreatingFood();
    // While the unlock arrow is active, the arrow for this food is not requested.
    if (!(player->arrowForUnlockBlock && player->arrowForUnlockBlock->gameObject().activeSelf())) {
        player->ShowArrow(_foodType);
    }
    MarkActiveStack(*player);
    for (const Ref<StackHandler>& stack : player->allStacks) {
        if (stack) stack->AddBox(_foodType, capacity, creationAreaTransform, isAutoRefill);
    }
}

void FactoryHandler::ForgetOpened() {
    Preferences* prefs = scene().Service<Preferences>();
    if (!introPanel || !prefs || !IsOpened()) return;
    (void)prefs->SetString(ShopKey(shopId), "");
}

void FactoryHandler::DisableIntro() {
    // Called for each load handed over; once the opening is saved below, later loads stop here.
    if (!introPanel || IsOpened()) return;
    Preferences* prefs = scene().Service<Preferences>();
    if (!prefs) {
        Log::Error("Factory '" + gameObject().name + "': no saved state, the introduction is skipped");
        return;
    }
    (void)prefs->SetString(ShopKey(shopId), kOpened);
    introPanel->SetActive(false);
    const PlayerHandler* player = PlayerHandler::Instance.get();
    const bool riding = player && player->speedUpPlayer && player->speedUpPlayer->activeSelf();
    if (!riding && UnlockCount() > 0) {
        Log::Error("Speed Up enable here 2");
        ShowBicycle();
    }
    // The opening is already saved at this point, so a restaurant without a block does not get its
    // first customer at a later load either.
    if (!_blockHandler) {
        Log::Warning("Factory '" + gameObject().name + "' has no block; no first customer is placed");
        return;
    }
    _blockHandler->RestaurantOpened(*this);
    _blockHandler->CreateCustomerAtDedicatedPos(_foodType, nearestPositionForCustomer);
}
