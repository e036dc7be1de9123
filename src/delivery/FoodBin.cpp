/*
 * Drops the courier's whole load: the entries in the UI's list and the boxes in every stack.
 * ThrowAwayOrders first checks whether either side holds something, then empties the entries, then
 * the stacks, and gives its feedback last.
 */
#include "delivery/FoodBin.h"

#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"

namespace {

// Boxes in flight count as carried, so a load that has not landed yet can be thrown away too.
[[nodiscard]] bool StacksHoldBoxes(const PlayerHandler* player) {
    if (!player) return false;
    for (const Ref<StackHandler>& stack : player->allStacks) {
        if (stack && (!stack->allBoxes.empty() || stack->arrivingBoxes() > 0)) return true;
    }
    return false;
}

}  // namespace

void FoodBin::ThrowAwayOrders() {
    UIManager* ui = UIManager::Instance.get();
    PlayerHandler* player = PlayerHandler::Instance.get();
    const bool carrying = ui && !ui->allCreatedFoods.empty();
    if (!carrying && !StacksHoldBoxes(player)) {
        Log::Info("Food bin: nothing carried to throw away");
        return;
    }
    if (ui) {
        // The same emptying as a party order's: each element goes, then the list is replaced.
        for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
            if (entry) entry->DeliverAllFoodToOneCustomer();
        }
        // DeliverAllFoodToOneCustomer destroys an entry's object but leaves the list alone, so the
        // list is replaced once the loop over it has ended.
        ui->allCreatedFoods = {};
    }
    if (player) {
        // Boxes still flying in from a restaurant are cancelled too, so none lands afterwards.
        for (const Ref<StackHandler>& stack : player->allStacks) {
            if (stack) stack->DestroyAllFood();
        }
    }
    if (SoundManager::SoundOn() && binAudioSource && throwAwayClip)
        binAudioSource->PlayOneShot(*throwAwayClip);
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnTrueandFalse();
    if (NotificationHandler* toast = NotificationHandler::Instance.get())
        toast->ShowNotification("Orders thrown away");
}
