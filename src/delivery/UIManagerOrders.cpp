// The carried orders of UIManager: each load a restaurant hands over becomes one entry element
// on the game screen, in the order the loads came.
#include <string>

#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/VibrationManager.h"

// Either failure returns null before allCreatedFoods is touched, so the list never gains an entry
// without a FoodItem.
FoodItem* UIManager::CreateFood(FoodType ftype) {
    const int index = FoodIndex(ftype);
    // An index outside the list gives a null source: with 3 templates, index 3 takes the error
    // path below instead of reading past the end.
    const TemplateRef source = index >= 0 && index < static_cast<int>(foodItemTemplates.size())
                                   ? foodItemTemplates[static_cast<size_t>(index)]
                                   : nullptr;
    if (!source) {
        Log::Error("No carried-order template for " + FoodTypeName(ftype) + "; the load is not taken");
        return nullptr;
    }
    GameObject& element = scene().Instantiate(*source, allFoodContainer.get());
    auto* item = element.GetComponent<FoodItem>();
    if (!item) {
        Log::Error("The carried-order template of " + FoodTypeName(ftype) + " has no FoodItem");
        // The element already sits under allFoodContainer, so it must go again or a dead entry
        // would stay there.
        scene().Destroy(element);
        return nullptr;
    }
    PlayerHandler* player = PlayerHandler::Instance.get();
    // Without a player the entry is still added, holding 0.
    item->foodCount = player ? player->currentFoodCapacity : 0;
    allCreatedFoods.emplace_back(*item);
    // Called after the append so that the new load is already in allCreatedFoods when the button's
    // conditions are looked at.
    ShowSuperDeliveryBtn();
    if (player) player->OrderCollectSound();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnTrueandFalse();
    return item;
}
