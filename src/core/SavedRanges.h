#pragma once
// What the game itself can store under each saved key and in the player record: flags 0 or 1,
// each upgrade level up to its table's length, vehicle levels up to their upgrades, the districts
// there are to buy, the tutorial's customers, and the largest carrying capacity the tuning tables
// can give. Anything outside came from an outside edit or damage, and is read as the nearest
// value inside.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TuningRecords.h"

struct IntRange {
    int min = 0;
    int max = 0;

    // Wide, so that a stored number past 32 bits is still held to the nearest end.
    [[nodiscard]] bool Holds(long long value) const noexcept { return value >= min && value <= max; }
    [[nodiscard]] int Nearest(long long value) const noexcept;
    [[nodiscard]] std::string Text() const;  // "min..max"
};

class SavedRanges {
public:
    // Districts bought after the first: 1.1, 2, 3, 4, 5 and 6.
    static constexpr int kBuyableDistricts = 6;
    static constexpr int kTutorialCustomers = 5;
    // The courier's bodies after the one on foot, whatever rows the tuning file has.
    static constexpr int kVehicleSlots = 6;

    explicit SavedRanges(const UpgradeTables& tables);

    // The range of an integer key of the saved-state table; empty for a key without one.
    [[nodiscard]] std::optional<IntRange> Of(std::string_view key) const;
    // PlayerData.CurrentVehicle: on foot or one of the vehicle slots.
    [[nodiscard]] const IntRange& vehicle() const noexcept { return vehicle_; }
    // PlayerData.CurrentCarryingCapacityPlayer: on foot at any level, or any vehicle at any level.
    [[nodiscard]] const IntRange& capacity() const noexcept { return capacity_; }

private:
    std::vector<std::pair<std::string_view, IntRange>> keys_;
    IntRange vehicle_;
    IntRange capacity_;
};
