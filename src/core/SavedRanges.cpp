/*
 * Builds, from the given upgrade tables, the closed interval an integer key may hold, plus the
 * intervals for the current vehicle and the carrying capacity. The constructor does the work and
 * takes only numbers out of the tables, so a later change to them needs a new object. After that,
 * Of finds a key's interval, and IntRange tests, clamps or prints against it.
 */
#include "core/SavedRanges.h"

#include <algorithm>
#include <limits>

#include "core/DataHandler.h"

// The cast loses nothing, because the clamped value lies between two ints: a stored 5000000000
// under Cash becomes 2147483647. std::clamp needs min <= max, which the ranges built below meet.
int IntRange::Nearest(long long value) const noexcept {
    return static_cast<int>(std::clamp<long long>(value, min, max));
}

std::string IntRange::Text() const {
    return std::to_string(min) + ".." + std::to_string(max);
}

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

IntRange LevelsOf(const std::vector<CapacityUpgradeClass>& table) {
    return {0, static_cast<int>(table.size())};
}

// Widens `range` to hold base + every row's value; a sum beyond int is as large as it gets.
void Widen(IntRange& range, long long value) {
    const int fitted =
        static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), kIntMax));
    range.min = std::min(range.min, fitted);
    range.max = std::max(range.max, fitted);
}

}  // namespace

SavedRanges::SavedRanges(const UpgradeTables& tables)
    : vehicle_{0, kVehicleSlots},
      capacity_{DataHandler::DefaultPlayerCapacity, DataHandler::DefaultPlayerCapacity} {
    // Row values are cumulative, so each is added to the default alone and not to the row before.
    for (const CapacityUpgradeClass& row : tables.carryingCapacityListPlayer) {
        Widen(capacity_, static_cast<long long>(DataHandler::DefaultPlayerCapacity) + row.capacity);
    }
    for (const VehicleUpgradeClass& vehicle : tables.vehicleClass) {
        // The bare default counts too, or a vehicle without upgrades would leave no mark on the
        // range.
        Widen(capacity_, vehicle.defaultCapacityFoodItem);
        for (const VehicleItem& upgrade : vehicle.upgrades) {
            Widen(capacity_,
                  static_cast<long long>(vehicle.defaultCapacityFoodItem) + upgrade.capacityOfFoodItem);
        }
    }
    const IntRange flag{0, 1};
    keys_ = {
        {"Cash", {0, kIntMax}},
        {"Tip", {0, kIntMax}},
        {"UnlockCityCount", {-1, kBuyableDistricts - 1}},
        {"ShowCustomerTutorial", {0, kTutorialCustomers}},
        {"IntroUnLockBlock", flag},
        {"IntroUpgrade", flag},
        {"DragToMoveInt", flag},
        {"MapIntroInt", flag},
        {"Sound", flag},
        {"Vibration", flag},
        {"Notification", flag},
        {"SmoothEdges", flag},
        {"PlayerCapacityUpgradeInt", LevelsOf(tables.carryingCapacityListPlayer)},
        {"PlayerStaleTimeUpgradeInt", LevelsOf(tables.staleTimeListPlayer)},
        {"PlayerCoolDownUpgradeInt", LevelsOf(tables.countDownListPlayer)},
        {"CurrentEmployeeListStaff", LevelsOf(tables.employeeListStaff)},
        {"CurrentStaleTimeStaff", LevelsOf(tables.staleTimeListStaff)},
        {"CurrentCountDownStaff", LevelsOf(tables.countDownListStaff)},
        // Offline income: one cash per minute, one more per bought district.
        {"IncomeCashPerMinute", {1, 1 + kBuyableDistricts}},
        // Counted once a second up to 302.
        {"playTime", {0, 302}},
        // Not answered, rated, declined.
        {"RatingDone", {0, 2}},
    };
    static constexpr std::string_view kVehicleKeys[] = {
        "CurrentVehiclesSkateBoard", "CurrentVehiclesMotorCycle", "CurrentVehiclesScooter",
        "CurrentVehiclesBike",       "CurrentVehiclesCar",        "CurrentVehiclesVan"};
    for (size_t slot = 0; slot < std::size(kVehicleKeys); ++slot) {
        // A slot without a row in the tables gets -1..-1, so whatever is stored reads as not
        // owned; three upgrades give -1..3.
        const int upgrades = slot < tables.vehicleClass.size()
                                 ? static_cast<int>(tables.vehicleClass[slot].upgrades.size())
                                 : -1;
        keys_.emplace_back(kVehicleKeys[slot], IntRange{-1, upgrades});
    }
}

// Float and string keys such as IncomeTipPerMinute are not in keys_ and so come back as nullopt.
std::optional<IntRange> SavedRanges::Of(std::string_view key) const {
    for (const auto& [name, range] : keys_) {
        if (name == key) return range;
    }
    return std::nullopt;
}
