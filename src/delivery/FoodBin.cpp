/*
 * Empties everything the courier carries once they have stood at the bin for kStandSeconds.
 * StartThrowing and StopThrowing only set courierIn_ and reset the ring; Update does the timing
 * and ThrowAwayOrders the emptying. A load lives in two places, the entries in UIManager's list
 * and the boxes on PlayerHandler's stacks, so both are tested and both are cleared.
 */
#include "delivery/FoodBin.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/SoundManager.h"
#include "presentation/UiStyle.h"
#include "presentation/VibrationManager.h"

namespace {

// Boxes without an entry (still landing from a load whose entry went): nothing to name.
constexpr const char* kBoxesOnly = "Thrown away: the boxes carried";

[[nodiscard]] bool StacksHoldBoxes(const PlayerHandler* player) {
    if (!player) return false;
    for (const Ref<StackHandler>& stack : player->allStacks) {
        // Boxes still in flight count as carried, so the bin's count can run before they land.
        if (stack && (!stack->allBoxes.empty() || stack->arrivingBoxes() > 0)) return true;
    }
    return false;
}

[[nodiscard]] bool CarriesAnything() {
    const UIManager* ui = UIManager::Instance.get();
    return (ui && !ui->allCreatedFoods.empty()) || StacksHoldBoxes(PlayerHandler::Instance.get());
}

}  // namespace

void FoodBin::Start() {
    ResetRing();
}

void FoodBin::StartThrowing() {
    courierIn_ = true;
    ResetRing();
}

void FoodBin::StopThrowing() {
    courierIn_ = false;
    ResetRing();
}

void FoodBin::ResetRing() {
    dummyTime = 0.0f;
    if (fillImage) fillImage->SetFillAmount(0.0f);
    if (uiFillObj) uiFillObj->SetActive(false);
}

void FoodBin::Update() {
    if (!courierIn_) return;
    if (!CarriesAnything()) {
        // Emptied, or nothing carried on the way in: no ring until there is something to lose.
        if (dummyTime > 0.0f || (uiFillObj && uiFillObj->activeSelf())) ResetRing();
        return;
    }
    if (uiFillObj) uiFillObj->SetActive(true);
    if (fillImage) fillImage->SetFillAmount(dummyTime / kStandSeconds);
    // Time adds up over unbroken standing: leaving, or having nothing left to lose, sets it back
    // to 0.
    dummyTime += scene().deltaTime();
    if (dummyTime >= kStandSeconds) {
        ThrowAwayOrders();
        // courierIn_ stays set, so a courier still standing here with a new load starts a fresh
        // count.
        ResetRing();
    }
}

// Adds up the portions per food in the order first met: entries A 2, B 1, A 3 give "Thrown away: A
// x5, B x1", with A and B standing for the food labels.
std::string FoodBin::ThrownAwayText(const UIManager& ui) {
    std::vector<std::pair<FoodType, int>> portions;
    for (const Ref<FoodItem>& entry : ui.allCreatedFoods) {
        if (!entry) continue;
        auto same = std::find_if(portions.begin(), portions.end(),
                                 [&entry](const auto& p) { return p.first == entry->type; });
        if (same == portions.end()) {
            portions.emplace_back(entry->type, entry->foodCount);
        } else {
            same->second += entry->foodCount;
        }
    }
    // Also taken when the list holds nothing but empty references.
    if (portions.empty()) return kBoxesOnly;
    std::string text = "Thrown away:";
    for (size_t i = 0; i < portions.size(); ++i) {
        text += (i == 0 ? " " : ", ") + FoodTypeLabel(portions[i].first) + " x" +
                std::to_string(portions[i].second);
    }
    return text;
}

void FoodBin::ThrowAwayOrders() {
    UIManager* ui = UIManager::Instance.get();
    PlayerHandler* player = PlayerHandler::Instance.get();
    // Update has checked this already; the test here covers a direct call.
    if (!CarriesAnything()) {
        Log::Info("Food bin: nothing carried to throw away");
        return;
    }
    // Composed before the entries are emptied, since it reads their types and counts.
    const std::string thrown = ui ? ThrownAwayText(*ui) : kBoxesOnly;
    if (ui) {
        // The same emptying as a party order's: each element goes, then the list is replaced.
        for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
            if (entry) entry->DeliverAllFoodToOneCustomer();
        }
        ui->allCreatedFoods = {};
    }
    if (player) {
        // Boxes still flying in from a restaurant are cancelled too, so none lands afterwards.
        for (const Ref<StackHandler>& stack : player->allStacks) {
            if (stack) stack->DestroyAllFood();
        }
    }
    // Sound and vibration are optional; the toast appears without either.
    if (SoundManager::SoundOn() && binAudioSource && throwAwayClip)
        binAudioSource->PlayOneShot(*throwAwayClip);
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnTrueandFalse();
    UiStyle::Toast(thrown);
    Log::Info("Food bin: " + thrown);
}
