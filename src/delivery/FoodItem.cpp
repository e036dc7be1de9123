/*
 * Hands one carried entry to the customer being touched. DeliverFood finds that customer through
 * PlayerHandler, lets CollectCash take the portions and pay, and only after a payment updates the
 * count and removes boxes from the stacks.
 */
#include "delivery/FoodItem.h"

#include <string>

#include "delivery/ActiveStack.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/VibrationManager.h"

namespace {
constexpr int kHintAttemptsBeforeRemoval = 3;
}  // namespace

void FoodItem::Start() {
    ShowCount();
}

void FoodItem::ShowCount() {
    if (foodQtyText) foodQtyText->text = std::to_string(foodCount);
}

// Counts attempts, not sales: DeliverFood calls it before its checks on the customer, so a refused
// offer counts too. Attempts 1 and 2 hide the hand, attempt 3 destroys it.
void FoodItem::AdvanceHint() {
    if (!hintHand) return;
    if (++customerDeliverCountForHint >= kHintAttemptsBeforeRemoval) {
        scene().Destroy(*hintHand);
    } else {
        hintHand->SetActive(false);
    }
}

bool FoodItem::DeliverFood() {
    PlayerHandler* player = PlayerHandler::Instance.get();
    GameObject* figure = player ? player->lastCollidedCustomer.get() : nullptr;
    Customer* customer = figure ? figure->GetComponent<Customer>() : nullptr;
    if (!customer) {
        Log::Warning("DeliverFood: the courier is touching no customer");
        return false;
    }
    AdvanceHint();
    if (customer->isFoodDelivered) return false;
    // Entries are only handed to customers who want their food; nothing on screen offers another.
    if (customer->_foodTypeRequired != type) {
        Log::Warning("DeliverFood: " + FoodTypeName(type) + " offered to a customer wanting " +
                     FoodTypeName(customer->_foodTypeRequired));
        return false;
    }
    // A refusal here leaves the entry as it was, so sound, haptic, count and boxes must all wait
    // until this call has succeeded.
    if (!customer->CollectCash(*this)) return false;
    player->DeliverySuccessSound();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnSuccess();
    ShowCount();
    MarkActiveStack(*player);
    for (const Ref<StackHandler>& stack : player->allStacks) {
        if (stack) stack->RemoveBox(type, *customer);
    }
    return true;
}

void FoodItem::DeliverAllFoodToOneCustomer() {
    foodCount = 0;
    scene().Destroy(gameObject());
}
