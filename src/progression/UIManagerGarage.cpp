// The garage side of UIManager: the six vehicle rows of the hub's third tab. Unlocking a vehicle
// makes it current at once and retires the on-foot upgrades and every lower vehicle; the current
// vehicle's capacity then rises level by level.
#include <array>
#include <string>

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/UiStyle.h"
#include "presentation/VibrationManager.h"

using UiStyle::SetShown;
using UiStyle::Toast;
using UiStyle::Write;

namespace {

using Label = Ref<Text> GarageScreen::*;

// One vehicle row: its labels, its currency and the ways its button differs from the others.
struct VehicleSlot {
    Label levelText, capacityText, priceText, unlockText;
    Ref<GameObject> GarageScreen::*orderObj;
    PrefInt DataHandler::*currency;
    const char* unlockRefused;
    // The skateboard and the bike refuse a superseded press without a sound, and buy a capacity
    // level whatever the current vehicle.
    bool quietAndUnbound;
};

const std::array<VehicleSlot, 6> kSlots{{
    {&GarageScreen::skateBoardLevelText, &GarageScreen::skateBoardCapacityText,
     &GarageScreen::skateBoardPriseText, &GarageScreen::skateBoardUnlockText,
     &GarageScreen::skateBoardOrderObj, &DataHandler::Cash, "Not enough cash!", true},
    {&GarageScreen::bicycleLevelText, &GarageScreen::bicycleCapacityText, &GarageScreen::bicyclePriseText,
     &GarageScreen::bicycleUnlockText, &GarageScreen::bicycleOrderObj, &DataHandler::Cash, "Not enough cash!",
     false},
    {&GarageScreen::scooterLevelText, &GarageScreen::scooterCapacityText, &GarageScreen::scooterPriseText,
     &GarageScreen::scooterUnlockText, &GarageScreen::scooterOrderObj, &DataHandler::Cash, "Not enough cash!",
     false},
    {&GarageScreen::bikeLevelText, &GarageScreen::bikeCapacityText, &GarageScreen::bikePriseText,
     &GarageScreen::bikeUnlockText, &GarageScreen::bikeOrderObj, &DataHandler::Tip, "Not enough Tip!", true},
    {&GarageScreen::carLevelText, &GarageScreen::carCapacityText, &GarageScreen::carPriseText,
     &GarageScreen::carUnlockText, &GarageScreen::carOrderObj, &DataHandler::Tip, "Not enough cash!", false},
    {&GarageScreen::vanLevelText, &GarageScreen::vanCapacityText, &GarageScreen::vanPriseText,
     &GarageScreen::vanUnlockText, &GarageScreen::vanOrderObj, &DataHandler::Tip, "Not enough cash!", false},
}};

const VehicleSlot& SlotOf(int slot) {
    return kSlots[static_cast<size_t>(slot - 1)];
}

// The vehicle row of `slot`, or null when the tuning has none; only a press says so, as a
// scene without vehicles (a test's) fills its rows quietly.
const VehicleUpgradeClass* RowOf(const DataHandler& data, int slot, bool pressed) {
    if (slot < 1 || slot > static_cast<int>(data.vehicleClass.size())) {
        if (pressed) Log::Error("Garage: the tuning has no vehicle row for slot " + std::to_string(slot));
        return nullptr;
    }
    return &data.vehicleClass[static_cast<size_t>(slot - 1)];
}

}  // namespace

void UIManager::ShowVehicleRow(int slot) {
    const DataHandler* data = DataHandler::Instance.get();
    const VehicleUpgradeClass* vehicle = data ? RowOf(*data, slot, false) : nullptr;
    if (!vehicle) return;
    const VehicleSlot& s = SlotOf(slot);
    const int level = data->VehicleLevel(slot);
    const int count = static_cast<int>(vehicle->upgrades.size());
    if (level >= count) {
        Write(garage.*s.levelText, "MAX");
        SetShown(garage.*s.capacityText, false);
        Write(garage.*s.priceText, "MAX");
        SetShown(garage.*s.orderObj, false);
        Write(garage.*s.unlockText, "UPGRADE CAPACITY");
        return;
    }
    SetShown(garage.*s.capacityText, true);
    SetShown(garage.*s.orderObj, true);
    if (level < 0) {
        Write(garage.*s.levelText, "LVL 0");
        Write(garage.*s.capacityText, std::to_string(vehicle->defaultCapacityFoodItem));
        Write(garage.*s.priceText, std::to_string(vehicle->unlockCost));
        Write(garage.*s.unlockText, "Unlock Now!");
        return;
    }
    const VehicleItem& next = vehicle->upgrades[static_cast<size_t>(level)];
    Write(garage.*s.levelText, "LVL " + std::to_string(level + 1));
    Write(garage.*s.capacityText, std::to_string(vehicle->defaultCapacityFoodItem + next.capacityOfFoodItem));
    Write(garage.*s.priceText, std::to_string(next.cost));
    Write(garage.*s.unlockText, "UPGRADE CAPACITY");
}

void UIManager::MarkSuperseded(int slot) {
    Write(hub.carryingLevelText, "MAX");
    Write(hub.carryingPriseText, "MAX");
    for (int lower = 1; lower < slot && lower <= static_cast<int>(kSlots.size()); ++lower) {
        Write(garage.*SlotOf(lower).levelText, "MAX");
        Write(garage.*SlotOf(lower).priceText, "MAX");
    }
}

void UIManager::PressVehicle(int slot) {
    DataHandler* data = DataHandler::Instance.get();
    const VehicleUpgradeClass* vehicle = data ? RowOf(*data, slot, true) : nullptr;
    if (!vehicle) return;
    const VehicleSlot& s = SlotOf(slot);
    SoundManager* sound = SoundManager::inst.get();
    PlayerHandler* player = PlayerHandler::Instance.get();
    PrefInt& money = data->*s.currency;
    const int level = data->VehicleLevel(slot);
    const int count = static_cast<int>(vehicle->upgrades.size());
    const int current = data->pd.CurrentVehicle;
    if (level >= count || current > slot) {
        if (sound && (level >= count || !s.quietAndUnbound)) sound->ButtonPressSound();
        Toast("Max Upgraded!");
    } else if (level < 0) {
        if (money < vehicle->unlockCost) {
            if (sound) sound->NotEnoughCoinsSound();
            Toast(s.unlockRefused);
        } else {
            if (sound) sound->DeliveryHubSound();
            // The vehicle and the record are stored before the price is taken.
            data->SetVehicleLevel(slot, 0);
            data->pd.CurrentVehicle = slot;
            if (player) player->currentFoodCapacity = vehicle->defaultCapacityFoodItem;
            data->SavePlayerData();
            money -= vehicle->unlockCost;
            ShowVehicleRow(slot);
            HideUpdateBadgesIfNothingAffordable();
            if (player && !player->isSpeedUp) player->SelectBody();
            MarkSuperseded(slot);
        }
    } else if (s.quietAndUnbound || current == slot) {
        const VehicleItem& next = vehicle->upgrades[static_cast<size_t>(level)];
        if (money < next.cost) {
            if (sound) sound->NotEnoughCoinsSound();
            Toast("Not enough coins!");
        } else {
            if (sound) sound->DeliveryHubSound();
            data->SetVehicleLevel(slot, level + 1);
            if (current == slot) {
                if (player)
                    player->currentFoodCapacity = vehicle->defaultCapacityFoodItem + next.capacityOfFoodItem;
                data->SavePlayerData();
            }
            money -= next.cost;
            ShowVehicleRow(slot);
            HideUpdateBadgesIfNothingAffordable();
        }
    }
    ShowTotalAfterPurchase(s.currency == &DataHandler::Tip);
    CheckForUpdateAvailableOnDeliveryHub();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}

void UIManager::SkateBoardUpgradeButton() {
    PressVehicle(1);
}
void UIManager::MotorCycleUpgradeButton() {
    PressVehicle(2);
}
void UIManager::ScooterUpgradeButton() {
    PressVehicle(3);
}
void UIManager::BikeUpgradeButton() {
    PressVehicle(4);
}
void UIManager::CarUpgradeButton() {
    PressVehicle(5);
}
void UIManager::VanUpgradeButton() {
    PressVehicle(6);
}
