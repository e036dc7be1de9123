#pragma once
// A restaurant: the food it makes, its progress bar, its pickup area's spots, its intro panel
// and speed-up bicycle. Authored by the city; the delivery loop gives it its bar and loads.
#include <cstddef>

#include "core/FoodType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class BlockHandler;

class FactoryHandler : public Component {
public:
    // Entries, not foods: three loads of one food reach the limit too.
    static constexpr size_t kMaxCarriedEntries = 3;

    float timeToCreateFood = 0.0f;  // seconds per load; the city file gives it
    FoodType _foodType = FoodType::None;
    Ref<Image> fillImage;       // the bar, fill 0..1
    Ref<GameObject> uiFillObj;  // the bar's holder, shown while the bar runs
    Ref<BlockHandler> _blockHandler;
    Ref<Transform> nearestPositionForCustomer;  // the first-visit customer's spot
    Ref<GameObject> introPanel;                 // may be empty
    int shopId = 0;                             // preference "Shop" + shopId
    Ref<Transform> creationAreaTransform;       // where boxes start their flight
    Ref<GameObject> speedUpBicycle;
    bool isPlayerRestaurant = false;
    int maxFoodCreate = 0;                  // read by no code
    bool isReachAtMaxFoodCreation = false;  // while set, the bar does not advance

    // The courier entered the pickup area: start the bar, unless three entries are carried.
    void StartCreatingFood();
    // The courier left: the bar stops and resets.
    void StopCreatingFood();
    // Hands over one load now: an entry of the carrying capacity and as many boxes.
    void CreateFood(bool isAutoRefill);
    // The first load opens the restaurant for good and places its tutorial customer.
    void DisableIntro();
    // A tutorial that starts over meets this restaurant's first-visit customer again: the saved
    // opening is cleared (restaurants without an intro keep nothing to clear).
    void ForgetOpened();

    [[nodiscard]] bool isCreatingFood() const noexcept { return isStartCreatingFood; }
    // It has handed over a load in this or an earlier run (its saved opening).
    [[nodiscard]] bool IsOpened() const;
    [[nodiscard]] float barSeconds() const noexcept { return dummyTime; }

protected:
    void Start() override;
    void Update() override;  // advances the bar

private:
    Routine EnableCall();  // 0.2 s after start: the intro state of an earlier run
    void ShowBicycle();

    bool isStartCreatingFood = false;
    float dummyTime = 0.0f;  // seconds
};
