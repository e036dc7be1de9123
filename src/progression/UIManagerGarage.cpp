// The garage side of UIManager: the six vehicle rows of the hub's third tab. Unlocking a vehicle
// makes it current at once and retires the on-foot upgrades and every lower vehicle; the current
// vehicle's capacity then rises level by level.
#include <array>
#include <string>

#include "core/DataHandler.h"
#include "core/UpgradeLevel.h"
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

// How one vehicle row's button differs from the others.
struct VehicleSlot {
    const char* unlockRefused;
    // The skateboard and the bike refuse a superseded press without a sound, and buy a capacity
    // level whatever the current vehicle.
    bool quietAndUnbound;
};

// In slot order, as kGarageRows.
constexpr std::array<VehicleSlot, 6> kSlots{{
    {"Not enough cash!", true},
    {"Not enough cash!", false},
    {"Not enough cash!", false},
    {"Not enough Tip!", true},
    {"Not enough cash!", false},
    {"Not enough cash!", false},
}};

// Does no range check: the slot must be 1 to 6. RowOf tests it against the tuning's row count, so
// callers ask that first.
const VehicleSlot& SlotOf(int slot) {
    return kSlots[static_cast<size_t>(slot - 1)];
}

const GarageRowLabels& LabelsOf(int slot) {
    return kGarageRows[static_cast<size_t>(slot - 1)];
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
    const GarageRowLabels& s = LabelsOf(slot);
    const int level = data->VehicleLevel(slot);
    if (UpgradeLevel::IsVehicleComplete(*vehicle, level)) {
        Write(garage.*s.levelText, "MAX");
        SetShown(garage.*s.capacityText, false);
        Write(garage.*s.priceText, "MAX");
        SetShown(garage.*s.orderObj, false);
        Write(garage.*s.unlockText, "UPGRADE CAPACITY");
        return;
    }
    SetShown(garage.*s.capacityText, true);
    SetShown(garage.*s.orderObj, true);
    const bool owned = level >= 0;
    Write(garage.*s.levelText, owned ? "LVL " + std::to_string(level + 1) : "LVL 0");
    Write(garage.*s.capacityText, std::to_string(UpgradeLevel::NextVehicleCapacity(*vehicle, level)));
    Write(garage.*s.priceText, std::to_string(UpgradeLevel::NextVehiclePrice(*vehicle, level).value_or(0)));
    Write(garage.*s.unlockText, owned ? "UPGRADE CAPACITY" : "Unlock Now!");
}

void UIManager::MarkSuperseded(int slot) {
    Write(hub.carryingLevelText, "MAX");
    Write(hub.carryingPriseText, "MAX");
    for (int lower = 1; lower < slot && lower <= static_cast<int>(kSlots.size()); ++lower) {
        Write(garage.*LabelsOf(lower).levelText, "MAX");
        Write(garage.*LabelsOf(lower).priceText, "MAX");
    }
}

void UIManager::PressVehicle(int slot) {
    DataHandler* data = DataHandler::Instance.get();
    const VehicleUpgradeClass* vehicle = data ? RowOf(*data, slot, true) : nullptr;
    if (!vehicle) return;
    const VehicleSlot& s = SlotOf(slot);
    SoundManager* sound = SoundManager::inst.get();
    PlayerHandler* player = PlayerHandler::Instance.get();
    const bool tips = UpgradeLevel::VehicleCurrency(slot - 1) == Currency::Tip;
    PrefInt& money = tips ? data->Tip : data->Cash;
    const int level = data->VehicleLevel(slot);
    const bool complete = UpgradeLevel::IsVehicleComplete(*vehicle, level);
    const int current = data->pd.CurrentVehicle;
    // Not complete, so there is a next price: the unlock's or the next upgrade's.
    const int price = UpgradeLevel::NextVehiclePrice(*vehicle, level).value_or(0);
    if (complete || current > slot) {
        if (sound && (complete || !s.quietAndUnbound)) sound->ButtonPressSound();
        Toast("Max Upgraded!");
    } else if (level < 0) {
        if (money < price) {
            if (sound) sound->NotEnoughCoinsSound();
            Toast(s.unlockRefused);
        } else {
            if (sound) sound->DeliveryHubSound();
            // The vehicle and the record are stored before the price is taken.
            data->SetVehicleLevel(slot, 0);
            data->pd.CurrentVehicle = slot;
            if (player) player->currentFoodCapacity = UpgradeLevel::VehicleCapacity(*vehicle, 0);
            data->SavePlayerData();
            money -= price;
            ShowVehicleRow(slot);
            UiStyle::Repurposed(garage.*LabelsOf(slot).unlockText);
            HideUpdateBadgesIfNothingAffordable();
            if (player && !player->isSpeedUp) player->SelectBody();
            MarkSuperseded(slot);
        }
    } else if (s.quietAndUnbound || current == slot) {
        if (money < price) {
            if (sound) sound->NotEnoughCoinsSound();
            Toast("Not enough coins!");
        } else {
            if (sound) sound->DeliveryHubSound();
            data->SetVehicleLevel(slot, level + 1);
            if (current == slot) {
                if (player) player->currentFoodCapacity = UpgradeLevel::VehicleCapacity(*vehicle, level + 1);
                data->SavePlayerData();
            }
            money -= price;
            ShowVehicleRow(slot);
            UiStyle::Repurposed(garage.*LabelsOf(slot).unlockText);
            HideUpdateBadgesIfNothingAffordable();
        }
    }
    ShowTotalAfterPurchase(tips);
    CheckForUpdateAvailableOnDeliveryHub();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}

void UIManager::SkateBoardUpgradeButton() {
    PressVehicle(1);
}
// Slot 2 is the row with the bicycle labels in kSlots; the bike labels belong to slot 4.
void UIManager::MotorCycleUpgradeButton() {
    PressVehicle(2);
}
void UIManager::ScooterUpgradeButton() {
    PressVehicle(3);
}
// Slots 4 to 6 are paid for in tips, the lower three in cash.
void UIManager::BikeUpgradeButton() {
    PressVehicle(4);
}
void UIManager::CarUpgradeButton() {
    PressVehicle(5);
}
void UIManager::VanUpgradeButton() {
    PressVehicle(6);
}
