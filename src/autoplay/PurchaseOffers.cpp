#include "autoplay/PurchaseOffers.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/CityInfo.h"

namespace {

constexpr const char* kCourierTab = "PlayerContainsButton";
constexpr const char* kStaffTab = "StaffContainsButton";
constexpr const char* kVehicleTab = "VehicleContainsButton";
// The hub's vehicle rows by slot 1..6; the first three are paid in cash, the rest in tips.
constexpr std::array<const char*, 6> kVehicleButtons{"SkateBoardUpgradeButton", "MotorCycleUpgradeButton",
                                                     "ScooterUpgradeButton",    "BikeUpgradeButton",
                                                     "CarUpgradeButton",        "VanUpgradeButton"};

HubRow InHub(const char* tab, const char* row) {
    return {tab, row};
}

// The first district on sale whose pad stands in the city.
void AddPad(const Scene& scene, double income, std::vector<PurchaseOffer>& offers) {
    for (const DistrictInfo& d : CityInfo::Districts(scene)) {
        if (d.open || d.padName.empty() || !d.padPosition || !scene.Find(d.padName)) continue;
        PurchaseOffer o{"district " + d.name,
                        Purse::Cash,
                        d.padPrice,
                        std::max(income * PurchasePolicy::kDistrictShare, PurchasePolicy::kDistrictLeast),
                        false,
                        d.padPosition,
                        {}};
        offers.push_back(std::move(o));
        return;
    }
}

// A row of one of the six level tables, when a level is left to buy.
void AddRow(const std::vector<CapacityUpgradeClass>& table, int level, PurchaseOffer o,
            std::vector<PurchaseOffer>& offers) {
    // A negative level never comes from a purchase; the hub sells it as the first.
    level = std::max(level, 0);
    if (level >= static_cast<int>(table.size())) return;
    o.price = table[static_cast<size_t>(level)].prise;
    o.what += " level " + std::to_string(level + 1);
    offers.push_back(std::move(o));
}

void AddCourierRows(const DataHandler& data, int capacity, double income,
                    std::vector<PurchaseOffer>& offers) {
    if (data.pd.CurrentVehicle == 0) {
        const int level = std::max(data.PlayerCapacityUpgradeInt.get(), 0);
        const auto& table = data.carryingCapacityListPlayer;
        if (level < static_cast<int>(table.size())) {
            const int next = DataHandler::DefaultPlayerCapacity + table[static_cast<size_t>(level)].capacity;
            AddRow(table, level,
                   {"carrying", Purse::Cash, 0, income * PurchasePolicy::CapacityShare(capacity, next), false,
                    std::nullopt, InHub(kCourierTab, "CarryingCapacityUpgradeButton")},
                   offers);
        }
    }
    AddRow(data.staleTimeListPlayer, data.PlayerStaleTimeUpgradeInt,
           {"stale time", Purse::Cash, 0, 0.0, true, std::nullopt,
            InHub(kCourierTab, "StaleCapacityUpgradeButton")},
           offers);
    AddRow(data.countDownListPlayer, data.PlayerCoolDownUpgradeInt,
           {"countdown", Purse::Tip, 0, 0.0, true, std::nullopt,
            InHub(kCourierTab, "CountDownCapacityUpgradeButton")},
           offers);
}

void AddStaffRows(const DataHandler& data, std::vector<PurchaseOffer>& offers) {
    AddRow(data.employeeListStaff, data.CurrentEmployeeListStaff,
           {"staff", Purse::Cash, 0, PurchasePolicy::kHireGain, false, std::nullopt,
            InHub(kStaffTab, "EmployeeStaffUpgradeButton")},
           offers);
    AddRow(data.staleTimeListStaff, data.CurrentStaleTimeStaff,
           {"staff stale time", Purse::Cash, 0, 0.0, true, std::nullopt,
            InHub(kStaffTab, "StaleTimeStaffUpgradeButton")},
           offers);
    AddRow(data.countDownListStaff, data.CurrentCountDownStaff,
           {"staff countdown", Purse::Tip, 0, 0.0, true, std::nullopt,
            InHub(kStaffTab, "CountDownStaffUpgradeButton")},
           offers);
}

float SpeedOf(int vehicle) {
    const auto& speeds = PlayerHandler::kVehicleSpeeds;
    return speeds[static_cast<size_t>(std::clamp(vehicle, 0, static_cast<int>(speeds.size()) - 1))];
}

// The current vehicle's next capacity level, and every vehicle above it to unlock; a lower one
// would be a step back.
void AddVehicles(const DataHandler& data, int capacity, double income, std::vector<PurchaseOffer>& offers) {
    const int current = data.pd.CurrentVehicle;
    const int slots =
        std::min(static_cast<int>(data.vehicleClass.size()), static_cast<int>(kVehicleButtons.size()));
    for (int slot = std::max(current, 1); slot <= slots; ++slot) {
        const VehicleUpgradeClass& v = data.vehicleClass[static_cast<size_t>(slot - 1)];
        const int level = data.VehicleLevel(slot);
        const Purse purse = slot <= 3 ? Purse::Cash : Purse::Tip;
        PurchaseOffer o{v.vehicleName.empty() ? "vehicle " + std::to_string(slot) : v.vehicleName,
                        purse,
                        0,
                        0.0,
                        false,
                        std::nullopt,
                        InHub(kVehicleTab, kVehicleButtons[static_cast<size_t>(slot - 1)])};
        if (slot == current) {
            if (level < 0 || level >= static_cast<int>(v.upgrades.size())) continue;
            const VehicleItem& next = v.upgrades[static_cast<size_t>(level)];
            o.what += " capacity level " + std::to_string(level + 1);
            o.price = next.cost;
            o.gainPerMinute = income * PurchasePolicy::CapacityShare(
                                           capacity, v.defaultCapacityFoodItem + next.capacityOfFoodItem);
        } else if (level < 0) {
            o.price = v.unlockCost;
            const double speed = SpeedOf(slot) / SpeedOf(current);
            const double load = 1.0 + PurchasePolicy::CapacityShare(capacity, v.defaultCapacityFoodItem);
            o.gainPerMinute = income * (speed * load - 1.0);
        } else {
            continue;
        }
        offers.push_back(std::move(o));
    }
}

}  // namespace

namespace PurchaseOffers {

std::vector<PurchaseOffer> Read(const Scene& scene, double incomePerMinute) {
    std::vector<PurchaseOffer> offers;
    AddPad(scene, incomePerMinute, offers);
    const DataHandler* data = DataHandler::Instance.get();
    const PlayerHandler* player = PlayerHandler::Instance.get();
    if (!data || !player || !scene.Find(HubRow::kOpen)) return offers;
    AddCourierRows(*data, player->currentFoodCapacity, incomePerMinute, offers);
    AddStaffRows(*data, offers);
    AddVehicles(*data, player->currentFoodCapacity, incomePerMinute, offers);
    return offers;
}

}  // namespace PurchaseOffers
