// The delivery hub side of UIManager: opening and closing the hub, its three tabs, and the six
// upgrade rows that money buys level by level.
#include <array>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/UiStyle.h"
#include "presentation/VibrationManager.h"
#include "staff/StaffHandler.h"

using UiStyle::SetShown;
using UiStyle::Toast;
using UiStyle::Write;

namespace {

using Table = std::vector<CapacityUpgradeClass> UpgradeTables::*;
using Label = Ref<Text> HubScreen::*;

enum class Row { Carrying, Stale, CountDown, Employee, StaffStale, StaffCountDown };

// One upgrade row: where its level lives, what it costs in which currency, what it shows.
struct UpgradeRow {
    PrefInt DataHandler::*level;
    Table table;
    PrefInt DataHandler::*currency;
    int base;  // added to a row's capacity for display: the courier's capacity on foot
    const char* suffix;
    Label levelText, valueText, priceText;
    bool logs;
    bool staff;  // staff rows end with the hub intro check
};

const std::array<UpgradeRow, 6> kRows{{
    {&DataHandler::PlayerCapacityUpgradeInt, &UpgradeTables::carryingCapacityListPlayer, &DataHandler::Cash,
     DataHandler::DefaultPlayerCapacity, " Items", &HubScreen::carryingLevelText,
     &HubScreen::carryingCapacityText, &HubScreen::carryingPriseText, true, false},
    {&DataHandler::PlayerStaleTimeUpgradeInt, &UpgradeTables::staleTimeListPlayer, &DataHandler::Cash, 0,
     " SECS", &HubScreen::staleLevelText, &HubScreen::staleCapacityText, &HubScreen::stalePriseText, true,
     false},
    {&DataHandler::PlayerCoolDownUpgradeInt, &UpgradeTables::countDownListPlayer, &DataHandler::Tip, 0,
     " SECS", &HubScreen::countDownLevelText, &HubScreen::countDownCapacityText,
     &HubScreen::countDownPriseText, true, false},
    {&DataHandler::CurrentEmployeeListStaff, &UpgradeTables::employeeListStaff, &DataHandler::Cash, 0,
     " STAFF", &HubScreen::employeeListStaffLevelText, &HubScreen::employeeListCapacityText,
     &HubScreen::employeeListPriseText, false, true},
    {&DataHandler::CurrentStaleTimeStaff, &UpgradeTables::staleTimeListStaff, &DataHandler::Cash, 0, " SECS",
     &HubScreen::staleCapacityStaffLevelText, &HubScreen::staleCapacityStaffText,
     &HubScreen::stalePriseStaffText, true, true},
    {&DataHandler::CurrentCountDownStaff, &UpgradeTables::countDownListStaff, &DataHandler::Tip, 0, " SECS",
     &HubScreen::countDownStaffLevelText, &HubScreen::countDownCapacityStaffText,
     &HubScreen::countDownPriseStaffText, true, true},
}};

SoundManager* Sound() {
    return SoundManager::inst.get();
}

void Haptic() {
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}

}  // namespace

void UIManager::UpgradeButtonClick() {
    if (SoundManager* sound = Sound()) sound->ButtonPressSound();
    SetShown(hub.gamePlayScreen, false);
    SetShown(hub.dilevryHubScreen, true);
    Haptic();
}

void UIManager::DilevryHubBackButton() {
    if (SoundManager* sound = Sound()) sound->ButtonPressSound();
    SetShown(hub.dilevryHubScreen, false);
    SetShown(hub.gamePlayScreen, true);
    Haptic();
}

namespace {
enum class Tab { Player, Staff, Vehicle };

void SelectTab(HubScreen& hub, Tab tab) {
    const auto picture = [](const Ref<Image>& button, const Sprite& sprite) {
        if (button) button->sprite = sprite;
    };
    picture(hub.playerContainsButton, tab == Tab::Player ? hub.playerSelectSprite : hub.playerUnSelectSprite);
    picture(hub.staffContainsButton, tab == Tab::Staff ? hub.staffSelectSprite : hub.staffUnSelectSprite);
    picture(hub.vehiclesContainsButton,
            tab == Tab::Vehicle ? hub.vehicleSelectSprite : hub.vehicleUnSelectSprite);
    SetShown(hub.playerScorllView, tab == Tab::Player);
    SetShown(hub.staffScorllView, tab == Tab::Staff);
    SetShown(hub.vehiclesScorllView, tab == Tab::Vehicle);
    if (SoundManager* sound = Sound()) sound->ButtonPressSound();
    Haptic();
}
}  // namespace

void UIManager::PlayerContainsButton() {
    SelectTab(hub, Tab::Player);
}

void UIManager::StaffContainsButton() {
    SelectTab(hub, Tab::Staff);
}

void UIManager::VehicleContainsButton() {
    SelectTab(hub, Tab::Vehicle);
}

void UIManager::ShowUpgradeRow(int index) {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const UpgradeRow& row = kRows[static_cast<size_t>(index)];
    const std::vector<CapacityUpgradeClass>& table = data->*row.table;
    const int level = (data->*row.level).get();
    if (level >= static_cast<int>(table.size())) {
        Write(hub.*row.levelText, "MAX");
        SetShown(hub.*row.valueText, false);
        Write(hub.*row.priceText, "MAX");
        return;
    }
    // A negative level never comes from a press; it shows as the first row.
    const CapacityUpgradeClass& next = table[static_cast<size_t>(level < 0 ? 0 : level)];
    Write(hub.*row.levelText, "LVL " + std::to_string(level + 1));
    SetShown(hub.*row.valueText, true);
    Write(hub.*row.valueText, std::to_string(row.base + next.capacity) + row.suffix);
    Write(hub.*row.priceText, std::to_string(next.prise));
}

void UIManager::BuyUpgrade(int index) {
    DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const UpgradeRow& row = kRows[static_cast<size_t>(index)];
    const std::vector<CapacityUpgradeClass>& table = data->*row.table;
    const int count = static_cast<int>(table.size());
    const int level = (data->*row.level).get();
    PrefInt& money = data->*row.currency;
    SoundManager* sound = Sound();
    const bool onVehicle = static_cast<Row>(index) == Row::Carrying && data->pd.CurrentVehicle != 0;
    if (onVehicle || level >= count) {
        if (sound) sound->ButtonPressSound();
        Toast("Max Upgraded!");
    } else if (money < table[static_cast<size_t>(level < 0 ? 0 : level)].prise) {
        if (sound) sound->NotEnoughCoinsSound();
        Toast("Not enough coins!");
    } else {
        const int bought = level < 0 ? 0 : level;
        if (sound) sound->DeliveryHubSound();
        // What the press gives is stored before what it costs, so an interrupted write never
        // charges for nothing.
        data->*row.level = bought + 1;
        if (static_cast<Row>(index) == Row::Carrying) {
            if (PlayerHandler* player = PlayerHandler::Instance.get())
                player->currentFoodCapacity =
                    DataHandler::DefaultPlayerCapacity + table[static_cast<size_t>(bought)].capacity;
            data->SavePlayerData();
        }
        money -= table[static_cast<size_t>(bought)].prise;
        if (row.logs) Log::Info(std::to_string(bought + 1) + " <= " + std::to_string(count));
        ShowUpgradeRow(index);
        ShowTotalAfterPurchase(row.currency == &DataHandler::Tip);
        if (static_cast<Row>(index) == Row::Carrying && bought + 1 < count && updateAvailableDeliveryHub &&
            updateAvailableDeliveryHub->activeSelf()) {
            SetShown(updateAvailableDeliveryHub, false);
            SetShown(updateAvailableDeliveryHubButtonCapacity, false);
        }
        HideUpdateBadgesIfNothingAffordable();
        if (static_cast<Row>(index) == Row::Employee) {
            if (StaffHandler* staff = StaffHandler::inst.get()) {
                staff->StaffEmployeeInst();
            } else {
                Log::Warning("EmployeeStaffUpgradeButton: no staff roster to hire into");
            }
        }
    }
    Haptic();
    if (row.staff) CheckForUpdateAvailableOnDeliveryHub();
}

void UIManager::CarryingCapacityUpgradeButton() {
    BuyUpgrade(static_cast<int>(Row::Carrying));
}
void UIManager::StaleCapacityUpgradeButton() {
    BuyUpgrade(static_cast<int>(Row::Stale));
}
void UIManager::CountDownCapacityUpgradeButton() {
    BuyUpgrade(static_cast<int>(Row::CountDown));
}
void UIManager::EmployeeStaffUpgradeButton() {
    BuyUpgrade(static_cast<int>(Row::Employee));
}
void UIManager::StaleTimeStaffUpgradeButton() {
    BuyUpgrade(static_cast<int>(Row::StaffStale));
}
void UIManager::CountDownStaffUpgradeButton() {
    BuyUpgrade(static_cast<int>(Row::StaffCountDown));
}

void UIManager::FillHubRows() {
    for (size_t i = 0; i < kRows.size(); ++i) ShowUpgradeRow(static_cast<int>(i));
    for (const int slot : {1, 4, 3, 2, 5, 6}) ShowVehicleRow(slot);
    if (const DataHandler* data = DataHandler::Instance.get(); data && data->pd.CurrentVehicle > 0)
        MarkSuperseded(data->pd.CurrentVehicle);
}
