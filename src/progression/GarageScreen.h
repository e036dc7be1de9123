#pragma once
// The vehicle tab's part of UIManager: the five labels of each of the six vehicle rows (level,
// capacity, price, the order mark hidden at the cap, and the button's caption).
#include <array>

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

// The labels of one vehicle row as fields of GarageScreen, so the builder that makes the rows and
// the garage that fills them read the same list.
struct GarageRowLabels {
    int slot;  // 1..6, the vehicle number the row buys
    Ref<Text> GarageScreen::*levelText;
    Ref<Text> GarageScreen::*capacityText;
    Ref<Text> GarageScreen::*priceText;
    Ref<Text> GarageScreen::*unlockText;
    Ref<GameObject> GarageScreen::*orderObj;
};

// In slot order: row i is slot i + 1.
inline constexpr std::array<GarageRowLabels, 6> kGarageRows{{
    {1, &GarageScreen::skateBoardLevelText, &GarageScreen::skateBoardCapacityText,
     &GarageScreen::skateBoardPriseText, &GarageScreen::skateBoardUnlockText,
     &GarageScreen::skateBoardOrderObj},
    {2, &GarageScreen::bicycleLevelText, &GarageScreen::bicycleCapacityText, &GarageScreen::bicyclePriseText,
     &GarageScreen::bicycleUnlockText, &GarageScreen::bicycleOrderObj},
    {3, &GarageScreen::scooterLevelText, &GarageScreen::scooterCapacityText, &GarageScreen::scooterPriseText,
     &GarageScreen::scooterUnlockText, &GarageScreen::scooterOrderObj},
    {4, &GarageScreen::bikeLevelText, &GarageScreen::bikeCapacityText, &GarageScreen::bikePriseText,
     &GarageScreen::bikeUnlockText, &GarageScreen::bikeOrderObj},
    {5, &GarageScreen::carLevelText, &GarageScreen::carCapacityText, &GarageScreen::carPriseText,
     &GarageScreen::carUnlockText, &GarageScreen::carOrderObj},
    {6, &GarageScreen::vanLevelText, &GarageScreen::vanCapacityText, &GarageScreen::vanPriseText,
     &GarageScreen::vanUnlockText, &GarageScreen::vanOrderObj},
}};

[[nodiscard]] constexpr bool GarageRowsInSlotOrder() {
    for (size_t i = 0; i < kGarageRows.size(); ++i) {
        if (kGarageRows[i].slot != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(GarageRowsInSlotOrder(), "garage row i buys vehicle slot i + 1");
