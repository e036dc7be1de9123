#pragma once
// The delivery hub's part of UIManager: its screen, its three tabs and the labels of the six
// upgrade rows (level, value and price of the level the next press buys).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

struct HubScreen {
    Ref<GameObject> gamePlayScreen, dilevryHubScreen;

    Ref<Image> playerContainsButton, staffContainsButton, vehiclesContainsButton;
    Sprite playerSelectSprite, playerUnSelectSprite;
    Sprite staffSelectSprite, staffUnSelectSprite;
    Sprite vehicleSelectSprite, vehicleUnSelectSprite;
    Ref<GameObject> playerScorllView, staffScorllView, vehiclesScorllView;

    Ref<Text> carryingLevelText, carryingCapacityText, carryingPriseText;
    Ref<Text> staleLevelText, staleCapacityText, stalePriseText;
    Ref<Text> countDownLevelText, countDownCapacityText, countDownPriseText;
    Ref<Text> employeeListStaffLevelText, employeeListCapacityText, employeeListPriseText;
    Ref<Text> staleCapacityStaffLevelText, staleCapacityStaffText, stalePriseStaffText;
    Ref<Text> countDownStaffLevelText, countDownCapacityStaffText, countDownPriseStaffText;
};
