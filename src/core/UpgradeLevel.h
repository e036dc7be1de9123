#pragma once
// How a saved upgrade level selects a row of its table, for the upgrade tables and the
// vehicles alike. Every reader of a level goes through these.
//   upgrade level L: rows bought so far, 0..size; effect = row L-1 alone; next price = row L.
//   vehicle level V: -1 not owned, 0 just bought, then upgrades bought, up to upgrades.size().
#include <optional>
#include <vector>

#include "core/TuningRecords.h"

enum class Currency { Cash, Tip };

namespace UpgradeLevel {
// The rows bought: the level read within 0..size.
[[nodiscard]] int RowsBought(const std::vector<CapacityUpgradeClass>& table, int level) noexcept;
// The bonus of the bought rows: 0 at level 0. A level past the table reads as complete.
[[nodiscard]] int Capacity(const std::vector<CapacityUpgradeClass>& table, int level) noexcept;
// The price of the next row, or nothing when the table is complete ("MAX").
[[nodiscard]] std::optional<int> NextPrice(const std::vector<CapacityUpgradeClass>& table,
                                           int level) noexcept;
[[nodiscard]] bool IsComplete(const std::vector<CapacityUpgradeClass>& table, int level) noexcept;
// The row the next press buys (its bonus and price), or null when the table is complete; a
// negative level reads as 0.
[[nodiscard]] const CapacityUpgradeClass* NextRow(const std::vector<CapacityUpgradeClass>& table,
                                                  int level) noexcept;

// Portions per pickup on the vehicle; 0 while it is not owned.
[[nodiscard]] int VehicleCapacity(const VehicleUpgradeClass& vehicle, int level) noexcept;
// The capacity the next press gives: the unlock's while not owned, then the next upgrade's.
[[nodiscard]] int NextVehicleCapacity(const VehicleUpgradeClass& vehicle, int level) noexcept;
[[nodiscard]] bool IsVehicleComplete(const VehicleUpgradeClass& vehicle, int level) noexcept;
// The unlock cost while not owned, then the next upgrade's cost; nothing when complete.
[[nodiscard]] std::optional<int> NextVehiclePrice(const VehicleUpgradeClass& vehicle, int level) noexcept;
// Vehicle rows 0..2 are bought with cash, rows 3..5 with tips.
[[nodiscard]] Currency VehicleCurrency(int row) noexcept;
}  // namespace UpgradeLevel
