// The delivery hub side of UIManager: opening and closing the hub, its three tabs, and the six
// upgrade rows that money buys level by level.
#include <array>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "core/UpgradeLevel.h"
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

// The value of each enumerator is its index in kRows and the number that BuyUpgrade and
// ShowUpgradeRow take.
enum class Row { Carrying, Stale, CountDown, Employee, StaffStale, StaffCountDown };

// One upgrade row: which it is, where its level lives, what it costs in which currency, what it
// shows.
struct UpgradeRow {
    Row id;
    // Pointers to members are resolved against the live DataHandler on each use, so the table
    // itself never holds a level or a total.
    PrefInt DataHandler::*level;
    Table table;
    // Also compared with &DataHandler::Tip after a purchase to choose which total to redraw.
    PrefInt DataHandler::*currency;
    int base;  // added to a row's capacity for display: the courier's capacity on foot
    const char* suffix;
    Label levelText, valueText, priceText;
    // Whether a purchase logs the new level beside the table's size.
    bool logs;
    bool staff;  // staff rows end with the hub intro check
};

// The two countdown rows are paid in tips, the other four in cash. Only the carrying row has a
// base, because its table holds additions to the on-foot capacity.
constexpr std::array<UpgradeRow, 6> kRows{{
    {Row::Carrying, &DataHandler::PlayerCapacityUpgradeInt, &UpgradeTables::carryingCapacityListPlayer,
     &DataHandler::Cash, DataHandler::DefaultPlayerCapacity, " Items", &HubScreen::carryingLevelText,
     &HubScreen::carryingCapacityText, &HubScreen::carryingPriseText, true, false},
    {Row::Stale, &DataHandler::PlayerStaleTimeUpgradeInt, &UpgradeTables::staleTimeListPlayer,
     &DataHandler::Cash, 0, " SECS", &HubScreen::staleLevelText, &HubScreen::staleCapacityText,
     &HubScreen::stalePriseText, true, false},
    {Row::CountDown, &DataHandler::PlayerCoolDownUpgradeInt, &UpgradeTables::countDownListPlayer,
     &DataHandler::Tip, 0, " SECS", &HubScreen::countDownLevelText, &HubScreen::countDownCapacityText,
     &HubScreen::countDownPriseText, true, false},
    {Row::Employee, &DataHandler::CurrentEmployeeListStaff, &UpgradeTables::employeeListStaff,
     &DataHandler::Cash, 0, " STAFF", &HubScreen::employeeListStaffLevelText,
     &HubScreen::employeeListCapacityText, &HubScreen::employeeListPriseText, false, true},
    {Row::StaffStale, &DataHandler::CurrentStaleTimeStaff, &UpgradeTables::staleTimeListStaff,
     &DataHandler::Cash, 0, " SECS", &HubScreen::staleCapacityStaffLevelText,
     &HubScreen::staleCapacityStaffText, &HubScreen::stalePriseStaffText, true, true},
    {Row::StaffCountDown, &DataHandler::CurrentCountDownStaff, &UpgradeTables::countDownListStaff,
     &DataHandler::Tip, 0, " SECS", &HubScreen::countDownStaffLevelText,
     &HubScreen::countDownCapacityStaffText, &HubScreen::countDownPriseStaffText, true, true},
}};

// The buttons reach their rows by number, so each row must stand at its own number.
constexpr bool RowsInOrder() {
    for (size_t i = 0; i < kRows.size(); ++i) {
        // For example, entry 3 has to be Row::Employee; swapping two entries stops the build
        // instead of making a button sell the wrong upgrade.
        if (kRows[i].id != static_cast<Row>(i)) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "each upgrade row stands at the number of its Row");

SoundManager* Sound() {
    return SoundManager::inst.get();
}

void Haptic() {
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}

}  // namespace

// Only switches screens. The row labels are not refilled here; they show what FillHubRows or the
// last purchase wrote.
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

// Sets all three pictures and all three views on each press instead of remembering the previous
// tab, so pressing the tab already open changes nothing on screen.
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

// Draws a row from the stored level, so a caller that changes the level must store it first. The
// index is not checked and must be a Row value, 0 to 5.
void UIManager::ShowUpgradeRow(int index) {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const UpgradeRow& row = kRows[static_cast<size_t>(index)];
    const std::vector<CapacityUpgradeClass>& table = data->*row.table;
    const int level = (data->*row.level).get();
    // A negative level never comes from a press; it shows as the first row.
    const CapacityUpgradeClass* next = UpgradeLevel::NextRow(table, level);
    // No next row means everything is bought: the value label is hidden, as there is no further
    // value to offer, and is shown again below if a row exists.
    if (!next) {
        Write(hub.*row.levelText, "MAX");
        SetShown(hub.*row.valueText, false);
        Write(hub.*row.priceText, "MAX");
        return;
    }
    Write(hub.*row.levelText, "LVL " + std::to_string(level + 1));
    SetShown(hub.*row.valueText, true);
    // The label gives the value after the next purchase, not the present one: a base of 3 and a
    // next capacity of 2 would read "5 Items".
    Write(hub.*row.valueText, std::to_string(row.base + next->capacity) + row.suffix);
    Write(hub.*row.priceText, std::to_string(next->prise));
}

// Handles a press on any of the six rows. It ends in one of three ways: refused as maxed, refused
// for lack of money, or bought. The haptic, and for staff rows the intro check, follow in all
// three cases.
void UIManager::BuyUpgrade(int index) {
    DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const UpgradeRow& row = kRows[static_cast<size_t>(index)];
    const std::vector<CapacityUpgradeClass>& table = data->*row.table;
    const int level = (data->*row.level).get();
    // Fetched once, before the level changes, so the price taken further down is still that of the
    // row being bought.
    const CapacityUpgradeClass* next = UpgradeLevel::NextRow(table, level);
    // A reference to the stored total, so the subtraction below changes the saved money and not a
    // copy.
    PrefInt& money = data->*row.currency;
    SoundManager* sound = Sound();
    // On a vehicle the capacity comes from the vehicle's own row, so the carrying row reports
    // itself maxed even if its table has levels left.
    const bool onVehicle = row.id == Row::Carrying && data->pd.CurrentVehicle != 0;
    if (onVehicle || !next) {
        if (sound) sound->ButtonPressSound();
        Toast("Max Upgraded!");
    } else if (money < next->prise) {
        // Reached only when the money is strictly below the price: 100 buys a row priced at 100
        // and leaves 0. Neither level nor money has changed here.
        if (sound) sound->NotEnoughCoinsSound();
        Toast("Not enough coins!");
    } else {
        const int bought = UpgradeLevel::RowsBought(table, level) + 1;
        if (sound) sound->DeliveryHubSound();
        // What the press gives is stored before what it costs, so an interrupted write never
        // charges for nothing.
        data->*row.level = bought;
        // The courier's current capacity is worked out afresh as the default plus the table's
        // value for the new level, not added to the old figure. The record is saved even when
        // there is no courier to update.
        if (row.id == Row::Carrying) {
            if (PlayerHandler* player = PlayerHandler::Instance.get())
                player->currentFoodCapacity =
                    DataHandler::DefaultPlayerCapacity + UpgradeLevel::Capacity(table, bought);
            data->SavePlayerData();
        }
        money -= next->prise;
        if (row.logs) Log::Info(std::to_string(bought) + " <= " + std::to_string(table.size()));
        // Has to follow the storing of the level, which it reads back to find the next row.
        ShowUpgradeRow(index);
        UiStyle::Repurposed(hub.*row.priceText);
        ShowTotalAfterPurchase(row.currency == &DataHandler::Tip);
        // Buying the advertised upgrade clears its badges even if the next level is affordable
        // too.
        if (row.id == Row::Carrying && !UpgradeLevel::IsComplete(table, bought) &&
            updateAvailableDeliveryHub && updateAvailableDeliveryHub->activeSelf()) {
            SetShown(updateAvailableDeliveryHub, false);
            SetShown(updateAvailableDeliveryHubButtonCapacity, false);
        }
        // Any row may have spent the cash the carrying upgrade needs, so the badges are checked
        // again after each purchase.
        HideUpdateBadgesIfNothingAffordable();
        // The employee row is the one that also adds someone to the roster. This comes last, when
        // the level is stored and paid for.
        if (row.id == Row::Employee) {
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

// Fills the labels of all upgrade and vehicle rows from the saved data.
void UIManager::FillHubRows() {
    for (size_t i = 0; i < kRows.size(); ++i) ShowUpgradeRow(static_cast<int>(i));
    for (const int slot : {1, 4, 3, 2, 5, 6}) ShowVehicleRow(slot);
    // Must come last, because it writes MAX over labels the loops above have just filled. With
    // vehicle 3 current, it marks the carrying row and vehicles 1 and 2; on foot, where the value
    // is 0, nothing is marked.
    if (const DataHandler* data = DataHandler::Instance.get(); data && data->pd.CurrentVehicle > 0)
        MarkSuperseded(data->pd.CurrentVehicle);
}
