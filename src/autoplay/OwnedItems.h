#pragma once
// What the player owns at one moment, read from the saved levels and the city: the open
// districts (with the price of each closed one's pad), the six level rows of the hub and the six
// vehicles' levels. Two readings a moment apart tell what was bought in between.
#include <array>
#include <string>
#include <vector>

#include "autoplay/RunRecord.h"
#include "world/CityDistricts.h"

class Scene;
struct UpgradeTables;

struct OwnedDistrict {
    std::string name;
    bool open = false;
    int price = 0;  // of its pad, while it is closed
};

struct OwnedItems {
    std::vector<OwnedDistrict> districts;  // in buying order
    int carrying = 0, staleTime = 0, countdown = 0;
    int staff = 0, staffStaleTime = 0, staffCountdown = 0;
    std::array<int, CityDistricts::kVehicles> vehicles{};  // levels: -1 locked, 0 unlocked, then upgrades
    int currentVehicle = 0;                                // 0 on foot
};

namespace Ownership {
// Empty districts and zero levels for a scene without saved state or a city.
[[nodiscard]] OwnedItems Read(const Scene& scene);
// Every purchase that takes `before` to `after`, a level at a time, priced from the tables (a
// district from its pad's price in `before`), in the hub's order.
[[nodiscard]] std::vector<Purchase> Bought(const OwnedItems& before, const OwnedItems& after,
                                           const UpgradeTables& tables, double time);
// The name a vehicle slot 1..6 goes by in the report.
[[nodiscard]] std::string VehicleName(const UpgradeTables& tables, int slot);
[[nodiscard]] bool AllDistricts(const OwnedItems& owned);
[[nodiscard]] bool AllVehicles(const OwnedItems& owned);
// Every row that changes play is at its cap: the districts, the vehicles and their levels, the
// staff and the carrying levels. A row superseded by a vehicle before its cap never gets there.
[[nodiscard]] bool Everything(const OwnedItems& owned, const UpgradeTables& tables);
// The game sells nothing more: every district open, every row of the hub at its cap (the carrying
// row counts as done once a vehicle has retired it), and the top vehicle current at its cap, so
// that the lower ones, superseded, are no longer sold.
[[nodiscard]] bool NothingOnSale(const OwnedItems& owned, const UpgradeTables& tables);
}  // namespace Ownership
