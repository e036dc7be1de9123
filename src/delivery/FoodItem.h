#pragma once
// One carried order on the game screen: a load of one food, used up portion by portion as
// customers are served, with an optional hint hand for the first deliveries.
#include "core/FoodType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FoodItem : public Component {
public:
    FoodType type = FoodType::None;  // from the entry template
    int foodCount = 0;               // portions left [Limit: >= 1 while listed]
    Ref<Text> foodQtyText;
    Ref<GameObject> hintHand;  // may be empty

    // Hands this entry to the customer the courier is touching (PlayerHandler.lastCollidedCustomer).
    // True when the customer paid; then the boxes leave the stacks.
    [[nodiscard]] bool DeliverFood();
    // Empties the entry and removes its element; the caller replaces the list afterwards.
    void DeliverAllFoodToOneCustomer();

protected:
    void Start() override;

private:
    void ShowCount();
    // The hint goes away at the first attempt and its object at the third.
    void AdvanceHint();

    int customerDeliverCountForHint = 0;
};
