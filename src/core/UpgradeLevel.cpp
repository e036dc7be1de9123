/*
 * Turns a saved level into the table row or vehicle upgrade it stands for. The two scales differ
 * by one step: a vehicle has the extra level -1 for not owned, so its level 0 already has a
 * capacity. The functions keep no state and work on the table they are handed.
 */
#include "core/UpgradeLevel.h"

#include <algorithm>

// Levels come from the save file; a hand-edited or damaged one past the table's end is read
// as the complete table instead of indexing past it.
namespace UpgradeLevel {

int RowsBought(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    return std::clamp(level, 0, static_cast<int>(table.size()));
}

int Capacity(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    const int bought = RowsBought(table, level);
    // Level 3 reads row 2 alone, since its capacity already includes the earlier rows; level 0 has
    // no row to read.
    return bought == 0 ? 0 : table[static_cast<size_t>(bought - 1)].capacity;
}

std::optional<int> NextPrice(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    const CapacityUpgradeClass* next = NextRow(table, level);
    if (!next) return std::nullopt;
    return next->prise;
}

const CapacityUpgradeClass* NextRow(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    if (IsComplete(table, level)) return nullptr;
    return &table[static_cast<size_t>(std::max(level, 0))];
}

bool IsComplete(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    return level >= static_cast<int>(table.size());
}

int VehicleCapacity(const VehicleUpgradeClass& vehicle, int level) noexcept {
    if (level < 0) return 0;
    const int bought = std::min(level, static_cast<int>(vehicle.upgrades.size()));
    if (bought == 0) return vehicle.defaultCapacityFoodItem;
    return vehicle.defaultCapacityFoodItem +
           vehicle.upgrades[static_cast<size_t>(bought - 1)].capacityOfFoodItem;
}

// From -1 this asks for level 0, the plain default. At the last level VehicleCapacity caps the
// request, so the answer equals the present capacity.
int NextVehicleCapacity(const VehicleUpgradeClass& vehicle, int level) noexcept {
    return VehicleCapacity(vehicle, std::max(level + 1, 0));
}

bool IsVehicleComplete(const VehicleUpgradeClass& vehicle, int level) noexcept {
    return level >= static_cast<int>(vehicle.upgrades.size());
}

std::optional<int> NextVehiclePrice(const VehicleUpgradeClass& vehicle, int level) noexcept {
    if (level < 0) return vehicle.unlockCost;
    if (IsVehicleComplete(vehicle, level)) return std::nullopt;
    // Level 0 owns the vehicle but no upgrade, so the level itself is the index of the next one.
    return vehicle.upgrades[static_cast<size_t>(level)].cost;
}

Currency VehicleCurrency(int row) noexcept {
    return row <= 2 ? Currency::Cash : Currency::Tip;
}

}  // namespace UpgradeLevel
