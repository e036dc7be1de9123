#include "autoplay/PurchaseOffers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "core/UpgradeLevel.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "staff/StaffHandler.h"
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

constexpr double kLeastLevelShare = 0.02;

// What the open districts' customers ask for, from their blocks' templates and caps.
struct CityDemand {
    int usefulCapacity = 1;             // portions of the most wanted food waiting at once
    double staffCashPerDelivery = 0.0;  // an employee's delivery's mean cash
};

const Customer* TemplateCustomer(const TemplateRef& figure) {
    const GameObject* prototype = figure ? figure->prototype() : nullptr;
    return prototype ? prototype->GetComponent<Customer>() : nullptr;
}

// A level that adds nothing a bag uses still opens the way to the vehicles above, so it counts
// a little rather than never being bought.
double LevelShare(int from, int to, const CityDemand& demand) {
    return std::max(PurchasePolicy::CapacityShare(from, to, demand.usefulCapacity), kLeastLevelShare);
}

// A delivery's mean cash over the templates of `blocks`.
double CashPerDelivery(const std::vector<Ref<BlockHandler>>& blocks, const std::vector<int>& prices) {
    double cash = 0.0;
    int templates = 0;
    for (const Ref<BlockHandler>& block : blocks) {
        if (!block) continue;
        for (const TemplateRef& figure : block->customerObj) {
            const Customer* c = TemplateCustomer(figure);
            const auto food = c ? static_cast<size_t>(c->_foodTypeRequired) : prices.size();
            if (food >= prices.size()) continue;
            cash += c->foodQuantity * prices[food];
            ++templates;
        }
    }
    return templates > 0 ? cash / templates : 0.0;
}

CityDemand Demand() {
    CityDemand demand;
    const GameManager* world = GameManager::Instance.get();
    if (!world) return demand;
    std::array<double, kFoodTypeCount> portions{};
    for (const Ref<BlockHandler>& block : world->allUnlockBlocks) {
        if (!block || block->customerObj.empty()) continue;
        // Each template is drawn alike, so a block's cap shares out evenly over its templates.
        const double share = static_cast<double>(block->maxCustomerCount) / block->customerObj.size();
        for (const TemplateRef& figure : block->customerObj) {
            const Customer* c = TemplateCustomer(figure);
            const auto food = c ? static_cast<size_t>(c->_foodTypeRequired) : 0;
            if (!c || food == 0 || food >= portions.size()) continue;
            portions[food] += share * c->foodQuantity;
            demand.usefulCapacity = std::max(demand.usefulCapacity, c->foodQuantity);
        }
    }
    const double most = *std::max_element(portions.begin(), portions.end());
    demand.usefulCapacity = std::max(demand.usefulCapacity, static_cast<int>(std::lround(most)));
    // Employees work in the blocks the roster found when the game started, not in those opened
    // since.
    const StaffHandler* roster = StaffHandler::inst.get();
    const bool found = roster && !roster->allFoundBlocks.empty();
    demand.staffCashPerDelivery =
        CashPerDelivery(found ? roster->allFoundBlocks : world->allUnlockBlocks, world->allFoodPrise);
    return demand;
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
    const CapacityUpgradeClass* next = UpgradeLevel::NextRow(table, level);
    if (!next) return;
    o.price = next->prise;
    o.what += " level " + std::to_string(UpgradeLevel::RowsBought(table, level) + 1);
    offers.push_back(std::move(o));
}

bool CarryingLeft(const DataHandler& data) {
    return !UpgradeLevel::IsComplete(data.carryingCapacityListPlayer, data.PlayerCapacityUpgradeInt);
}

void AddCourierRows(const DataHandler& data, int capacity, double income, const CityDemand& demand,
                    std::vector<PurchaseOffer>& offers) {
    if (data.pd.CurrentVehicle == 0 && CarryingLeft(data)) {
        const int level = data.PlayerCapacityUpgradeInt;
        const auto& table = data.carryingCapacityListPlayer;
        const int next = DataHandler::DefaultPlayerCapacity + UpgradeLevel::NextRow(table, level)->capacity;
        AddRow(table, level,
               {"carrying", Purse::Cash, 0, income * LevelShare(capacity, next, demand), false, std::nullopt,
                InHub(kCourierTab, "CarryingCapacityUpgradeButton")},
               offers);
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

void AddStaffRows(const DataHandler& data, const CityDemand& demand, std::vector<PurchaseOffer>& offers) {
    const double hireGain = demand.staffCashPerDelivery * 60.0 / PurchasePolicy::kStaffRoundSeconds;
    AddRow(data.employeeListStaff, data.CurrentEmployeeListStaff,
           {"staff", Purse::Cash, 0, hireGain, false, std::nullopt,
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

// What unlocking `slot` adds now: the income times the share by which speed and the capacity a
// bag uses grow together.
double UnlockGain(const VehicleUpgradeClass& v, int slot, int current, int capacity, double income,
                  const CityDemand& demand) {
    const double speed = SpeedOf(slot) / SpeedOf(current);
    const double load =
        1.0 + PurchasePolicy::CapacityShare(capacity, v.defaultCapacityFoodItem, demand.usefulCapacity);
    return income * (speed * load - 1.0);
}

// The levels left on the courier's current line (the carrying row on foot, else the vehicle's
// capacity levels) are the way to the next vehicle: a level is worth at least its share of what
// that vehicle adds, spread over all that is left to pay for it in the level's purse.
void CountTheWayUp(const DataHandler& data, int capacity, double income, const CityDemand& demand,
                   std::vector<PurchaseOffer>& offers) {
    const int current = data.pd.CurrentVehicle;
    const int next = current + 1;
    if (next < 1 || next > static_cast<int>(std::min(data.vehicleClass.size(), kVehicleButtons.size())))
        return;
    const VehicleUpgradeClass& v = data.vehicleClass[static_cast<size_t>(next - 1)];
    const double gain = UnlockGain(v, next, current, capacity, income, demand);
    const std::string line = current == 0 ? "carrying level" : " capacity level";
    for (PurchaseOffer& o : offers) {
        if (o.secondsRow || o.what.find(line) == std::string::npos) continue;
        int left = 0;
        if (current == 0) {
            const auto& table = data.carryingCapacityListPlayer;
            for (auto r = static_cast<size_t>(UpgradeLevel::RowsBought(table, data.PlayerCapacityUpgradeInt));
                 r < table.size(); ++r) {
                left += table[r].prise;
            }
        } else {
            const auto& rows = data.vehicleClass[static_cast<size_t>(current - 1)].upgrades;
            for (size_t r = static_cast<size_t>(std::max(data.VehicleLevel(current), 0)); r < rows.size();
                 ++r) {
                left += rows[r].cost;
            }
        }
        const bool samePurse =
            (UpgradeLevel::VehicleCurrency(next - 1) == Currency::Cash) == (o.purse == Purse::Cash);
        const int way = left + (samePurse ? v.unlockCost : 0);
        if (way > 0) o.gainPerMinute = std::max(o.gainPerMinute, gain * o.price / way);
    }
}

// The current vehicle's next capacity level, or, once it has none left, the vehicle above it to
// unlock. Unlocking sooner would retire the levels still on sale for good; a lower vehicle would
// be a step back.
void AddVehicles(const DataHandler& data, int capacity, double income, const CityDemand& demand,
                 std::vector<PurchaseOffer>& offers) {
    const int current = data.pd.CurrentVehicle;
    const int slots =
        std::min(static_cast<int>(data.vehicleClass.size()), static_cast<int>(kVehicleButtons.size()));
    if (current == 0 && CarryingLeft(data)) return;
    for (int slot = std::max(current, 1); slot <= std::min(current + 1, slots); ++slot) {
        const VehicleUpgradeClass& v = data.vehicleClass[static_cast<size_t>(slot - 1)];
        const int level = data.VehicleLevel(slot);
        const Purse purse =
            UpgradeLevel::VehicleCurrency(slot - 1) == Currency::Cash ? Purse::Cash : Purse::Tip;
        PurchaseOffer o{v.vehicleName.empty() ? "vehicle " + std::to_string(slot) : v.vehicleName,
                        purse,
                        0,
                        0.0,
                        false,
                        std::nullopt,
                        InHub(kVehicleTab, kVehicleButtons[static_cast<size_t>(slot - 1)])};
        if (slot == current) {
            if (level < 0 || UpgradeLevel::IsVehicleComplete(v, level)) continue;
            o.what += " capacity level " + std::to_string(level + 1);
            o.price = UpgradeLevel::NextVehiclePrice(v, level).value_or(0);
            o.gainPerMinute =
                income * LevelShare(capacity, UpgradeLevel::NextVehicleCapacity(v, level), demand);
            offers.push_back(std::move(o));
            return;  // the next vehicle waits until this one has no level left
        } else if (level < 0) {
            o.price = v.unlockCost;
            const double speed = SpeedOf(slot) / SpeedOf(current);
            const double load = 1.0 + PurchasePolicy::CapacityShare(capacity, v.defaultCapacityFoodItem,
                                                                    demand.usefulCapacity);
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
    const CityDemand demand = Demand();
    AddCourierRows(*data, player->currentFoodCapacity, incomePerMinute, demand, offers);
    AddStaffRows(*data, demand, offers);
    AddVehicles(*data, player->currentFoodCapacity, incomePerMinute, demand, offers);
    CountTheWayUp(*data, player->currentFoodCapacity, incomePerMinute, demand, offers);
    return offers;
}

}  // namespace PurchaseOffers
