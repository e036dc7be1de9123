/*
 * Turns a saved level into a capacity, a price or a currency by clamping it against the size of
 * the row list passed in. The functions keep no state and change nothing, so a result depends on
 * the arguments alone.
 */
#include "core/UpgradeLevel.h"

#include <algorithm>

// Levels come from the save file; a hand-edited or damaged one past the table's end is read
// as the complete table instead of indexing past it.
namespace UpgradeLevel {

int Capacity(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    const int bought = std::min(level, static_cast<int>(table.size()));
    return bought <= 0 ? 0 : table[static_cast<size_t>(bought - 1)].capacity;
}

std::optional<int> NextPrice(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    // The completeness test comes first because it bounds the index from above; max then lifts a
    // negative level to row 0.
    if (IsComplete(table, level)) return std::nullopt;
    return table[static_cast<size_t>(std::max(level, 0))].prise;
}

bool IsComplete(const std::vector<CapacityUpgradeClass>& table, int level) noexcept {
    return level >= static_cast<int>(table.size());
}

int VehicleCapacity(const VehicleUpgradeClass& vehicle, int level) noexcept {
    if (level < 0) return 0;
    const int bought = std::min(level, static_cast<int>(vehicle.upgrades.size()));
    if (bought == 0) return vehicle.defaultCapacityFoodItem;
    // Only the last bought upgrade counts: with a default of 4 and upgrades of 2 and 5, level 2
    // gives 4 + 5 = 9, not 11.
    return vehicle.defaultCapacityFoodItem +
           vehicle.upgrades[static_cast<size_t>(bought - 1)].capacityOfFoodItem;
}

std::optional<int> NextVehiclePrice(const VehicleUpgradeClass& vehicle, int level) noexcept {
    if (level < 0) return vehicle.unlockCost;
    if (level >= static_cast<int>(vehicle.upgrades.size())) return std::nullopt;
    return vehicle.upgrades[static_cast<size_t>(level)].cost;
}

Currency VehicleCurrency(int row) noexcept {
    return row <= 2 ? Currency::Cash : Currency::Tip;
}

}  // namespace UpgradeLevel
