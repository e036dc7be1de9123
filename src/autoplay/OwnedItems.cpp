/*
 * Reads what the player owns into plain data, lists what was bought between two such readings, and
 * tells whether anything is left to buy. Read fills an OwnedItems, Bought compares an earlier one
 * with a later one, and the remaining checks need only one reading and the upgrade tables. The
 * table kRows drives both the comparison and the cap checks for the hub's level rows, so a row is
 * described in one place. Vehicles are handled apart because their levels start at -1 for locked.
 */
#include "autoplay/OwnedItems.h"

#include <algorithm>

#include "core/DataHandler.h"
#include "core/TuningRecords.h"
#include "core/UpgradeLevel.h"
#include "world/CityInfo.h"

namespace {

// Pointers to members tie a level in OwnedItems to its price table in UpgradeTables, so one loop
// can walk rows that live in different fields.
struct LevelRow {
    int OwnedItems::*level;
    std::vector<CapacityUpgradeClass> UpgradeTables::*table;
    const char* name;
    Purse purse;
    ItemKind kind;
};

// The hub's six level rows, in its tabs' order.
constexpr std::array<LevelRow, 6> kRows{{
    {&OwnedItems::carrying, &UpgradeTables::carryingCapacityListPlayer, "carrying", Purse::Cash,
     ItemKind::Carrying},
    {&OwnedItems::staleTime, &UpgradeTables::staleTimeListPlayer, "stale time", Purse::Cash,
     ItemKind::SecondsRow},
    {&OwnedItems::countdown, &UpgradeTables::countDownListPlayer, "countdown", Purse::Tip,
     ItemKind::SecondsRow},
    {&OwnedItems::staff, &UpgradeTables::employeeListStaff, "staff", Purse::Cash, ItemKind::Staff},
    {&OwnedItems::staffStaleTime, &UpgradeTables::staleTimeListStaff, "staff stale time", Purse::Cash,
     ItemKind::SecondsRow},
    {&OwnedItems::staffCountdown, &UpgradeTables::countDownListStaff, "staff countdown", Purse::Tip,
     ItemKind::SecondsRow},
}};

// Keeps a level within 0 and the table's size, so the loops that use it index only rows that
// exist. A locked vehicle's -1 becomes 0.
int Clamped(int level, size_t size) {
    return std::clamp(level, 0, static_cast<int>(size));
}

// A level counts the rows bought, so the cap is the table's size; an empty table is at its cap
// from level 0.
bool AtCap(const OwnedItems& owned, const UpgradeTables& tables, const LevelRow& row) {
    return owned.*row.level >= static_cast<int>((tables.*row.table).size());
}

void AddRows(const OwnedItems& before, const OwnedItems& after, const UpgradeTables& tables, double time,
             std::vector<Purchase>& out) {
    for (const LevelRow& row : kRows) {
        const std::vector<CapacityUpgradeClass>& table = tables.*row.table;
        // A level is also the index of the next row to buy: going from 1 to 3 reports "level 2" at
        // the price in row 1 and "level 3" at the price in row 2. A level that stayed or fell
        // reports nothing.
        for (int level = Clamped(before.*row.level, table.size());
             level < Clamped(after.*row.level, table.size()); ++level) {
            out.push_back({time, std::string(row.name) + " level " + std::to_string(level + 1),
                           table[static_cast<size_t>(level)].prise, row.purse, row.kind});
        }
    }
}

void AddVehicles(const OwnedItems& before, const OwnedItems& after, const UpgradeTables& tables, double time,
                 std::vector<Purchase>& out) {
    const size_t slots = std::min(tables.vehicleClass.size(), after.vehicles.size());
    for (size_t row = 0; row < slots; ++row) {
        const VehicleUpgradeClass& v = tables.vehicleClass[row];
        const int slot = static_cast<int>(row) + 1;
        const Purse purse =
            UpgradeLevel::VehicleCurrency(static_cast<int>(row)) == Currency::Cash ? Purse::Cash : Purse::Tip;
        const std::string name = Ownership::VehicleName(tables, slot);
        // The unlock is reported apart from the capacity levels. A vehicle going from -1 to 2
        // between readings gives the unlock first, then capacity levels 1 and 2, because the loop
        // below starts from the clamped 0.
        if (before.vehicles[row] < 0 && after.vehicles[row] >= 0)
            out.push_back({time, name, v.unlockCost, purse, ItemKind::Vehicle});
        for (int level = Clamped(before.vehicles[row], v.upgrades.size());
             level < Clamped(after.vehicles[row], v.upgrades.size()); ++level) {
            out.push_back({time, name + " capacity level " + std::to_string(level + 1),
                           v.upgrades[static_cast<size_t>(level)].cost, purse, ItemKind::VehicleLevel});
        }
    }
}

}  // namespace

namespace Ownership {

OwnedItems Read(const Scene& scene) {
    OwnedItems owned;
    for (const DistrictInfo& d : CityInfo::Districts(scene))
        owned.districts.push_back({d.name, d.open, d.padPrice});
    // The districts come from the scene and are already filled in, so without saved state only the
    // levels keep their defaults.
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return owned;
    owned.carrying = data->PlayerCapacityUpgradeInt;
    owned.staleTime = data->PlayerStaleTimeUpgradeInt;
    owned.countdown = data->PlayerCoolDownUpgradeInt;
    owned.staff = data->CurrentEmployeeListStaff;
    owned.staffStaleTime = data->CurrentStaleTimeStaff;
    owned.staffCountdown = data->CurrentCountDownStaff;
    // The array counts from 0 and vehicle slots from 1, as slot 0 means on foot.
    for (size_t row = 0; row < owned.vehicles.size(); ++row)
        owned.vehicles[row] = data->VehicleLevel(static_cast<int>(row) + 1);
    owned.currentVehicle = data->pd.CurrentVehicle;
    return owned;
}

std::vector<Purchase> Bought(const OwnedItems& before, const OwnedItems& after, const UpgradeTables& tables,
                             double time) {
    std::vector<Purchase> out;
    for (const OwnedDistrict& now : after.districts) {
        const auto was = std::find_if(before.districts.begin(), before.districts.end(),
                                      [&now](const OwnedDistrict& d) { return d.name == now.name; });
        // A district is matched by name and must have been seen closed before; one absent from the
        // earlier reading is not taken for a purchase.
        if (now.open && was != before.districts.end() && !was->open)
            out.push_back({time, "district " + now.name, was->price, Purse::Cash, ItemKind::District});
    }
    AddRows(before, after, tables, time, out);
    AddVehicles(before, after, tables, time, out);
    return out;
}

std::string VehicleName(const UpgradeTables& tables, int slot) {
    // Must come before the subtraction, which would turn slot 0 into a huge unsigned index.
    if (slot <= 0) return "on foot";
    const size_t row = static_cast<size_t>(slot - 1);
    if (row < tables.vehicleClass.size() && !tables.vehicleClass[row].vehicleName.empty())
        return tables.vehicleClass[row].vehicleName;
    return "vehicle " + std::to_string(slot);
}

bool AllDistricts(const OwnedItems& owned) {
    // all_of is true for an empty list, so without the first test a scene with no city would count
    // as fully bought.
    return !owned.districts.empty() && std::all_of(owned.districts.begin(), owned.districts.end(),
                                                   [](const OwnedDistrict& d) { return d.open; });
}

bool AllVehicles(const OwnedItems& owned) {
    return std::all_of(owned.vehicles.begin(), owned.vehicles.end(), [](int level) { return level >= 0; });
}

bool Everything(const OwnedItems& owned, const UpgradeTables& tables) {
    if (!AllDistricts(owned) || !AllVehicles(owned)) return false;
    for (const LevelRow& row : kRows) {
        // Rows of kind SecondsRow are passed over here, while NothingOnSale demands them too.
        if (row.kind != ItemKind::SecondsRow && !AtCap(owned, tables, row)) return false;
    }
    const size_t slots = std::min(tables.vehicleClass.size(), owned.vehicles.size());
    for (size_t row = 0; row < slots; ++row) {
        if (owned.vehicles[row] < static_cast<int>(tables.vehicleClass[row].upgrades.size())) return false;
    }
    return true;
}

bool NothingOnSale(const OwnedItems& owned, const UpgradeTables& tables) {
    if (!AllDistricts(owned)) return false;
    for (const LevelRow& row : kRows) {
        // On any vehicle the carrying row no longer has to reach its cap, unlike in Everything.
        const bool retired = row.kind == ItemKind::Carrying && owned.currentVehicle > 0;
        if (!retired && !AtCap(owned, tables, row)) return false;
    }
    const size_t slots = std::min(tables.vehicleClass.size(), owned.vehicles.size());
    if (slots == 0) return true;
    const size_t top = slots - 1;
    // Slots count from 1, so with six vehicles slot 6 must be current and index 5 at its cap.
    // Levels skipped on lower vehicles do not matter here, though they keep Everything false.
    return owned.currentVehicle == static_cast<int>(slots) &&
           owned.vehicles[top] >= static_cast<int>(tables.vehicleClass[top].upgrades.size());
}

}  // namespace Ownership
