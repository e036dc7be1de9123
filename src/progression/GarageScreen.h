#pragma once
// The vehicle tab's part of UIManager: the five labels of each of the six vehicle rows (level,
// capacity, price, the order mark hidden at the cap, and the button's caption).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

struct GarageScreen {
    Ref<Text> skateBoardLevelText, skateBoardCapacityText, skateBoardPriseText, skateBoardUnlockText;
    Ref<GameObject> skateBoardOrderObj;
    Ref<Text> bicycleLevelText, bicycleCapacityText, bicyclePriseText, bicycleUnlockText;
    Ref<GameObject> bicycleOrderObj;
    Ref<Text> scooterLevelText, scooterCapacityText, scooterPriseText, scooterUnlockText;
    Ref<GameObject> scooterOrderObj;
    Ref<Text> bikeLevelText, bikeCapacityText, bikePriseText, bikeUnlockText;
    Ref<GameObject> bikeOrderObj;
    Ref<Text> carLevelText, carCapacityText, carPriseText, carUnlockText;
    Ref<GameObject> carOrderObj;
    Ref<Text> vanLevelText, vanCapacityText, vanPriseText, vanUnlockText;
    Ref<GameObject> vanOrderObj;
};
