#include "world/CityTuningLoader.h"

#include "core/SavedState.h"
#include "engine/core/Log.h"
#include "world/CityDistricts.h"

namespace {

// Bounds far above any balance, so that a value past them is a mistake. A capacity becomes that
// many carried boxes and seconds of waiting, and a saved level is checked against these tables.
constexpr int kMostMoney = CityJson::kIntLimit;
constexpr int kMostCapacity = 1000;
constexpr float kLongestTime = 86400.0f;  // a day, in seconds
// Every row of a table is a level a save can reach, and staff levels become that many employees
// walking the city: a few dozen rows are far past any balance.
constexpr std::size_t kMostRows = 50;

// Works in two passes. The first goes through the names in the file and refuses any that is not a
// food, so a misspelt one is reported by its own name. The second goes through the foods of the
// game, so each is asked for even if the file leaves it out.
void ReadPayouts(const CityJson& foods, CityTuning& tuning) {
    for (const auto& [name, entry] : foods.Members()) {
        if (!ParseFoodType(name) || name == "None") entry.Fail("unknown food " + Log::Quote(name));
    }
    // Starts at 1 because slot 0 is unused; its payout keeps the default of zero cash and zero
    // tip.
    for (int f = 1; f < kFoodTypeCount; ++f) {
        const CityJson entry = foods[FoodTypeName(static_cast<FoodType>(f))];
        tuning.payouts[static_cast<std::size_t>(f)] = {entry["cash"].Int(0, kMostMoney),
                                                       entry["tip"].Int(0, kMostMoney)};
    }
}

std::vector<CapacityUpgradeClass> ReadTable(const CityJson& list) {
    std::vector<CapacityUpgradeClass> rows;
    for (const CityJson& row : list.Items(1, kMostRows)) {
        rows.push_back({row["capacity"].Int(0, kMostCapacity), row["prise"].Int(0, kMostMoney)});
    }
    return rows;
}

VehicleUpgradeClass ReadVehicle(const CityJson& entry) {
    VehicleUpgradeClass vehicle;
    vehicle.vehicleName = entry["vehicleName"].String();
    vehicle.unlockCost = entry["unlockCost"].Int(0, kMostMoney);
    vehicle.defaultCapacityFoodItem = entry["defaultCapacityFoodItem"].Int(1, kMostCapacity);
    for (const CityJson& row : entry["upgrades"].Items(0, kMostRows)) {
        vehicle.upgrades.push_back(
            {row["capacityOfFoodItem"].Int(0, kMostCapacity), row["cost"].Int(0, kMostMoney)});
    }
    return vehicle;
}

// One rate per district that can be bought, in buying order.
std::vector<float> ReadTipsValue(const CityJson& list) {
    const std::vector<CityJson> entries = list.Items();
    // The first district is owned from the start and has no rate in the file. Seven districts
    // therefore need six rates.
    const std::size_t bought = CityDistricts::kNames.size() - 1;
    if (entries.size() != bought) {
        list.Fail("needs exactly " + std::to_string(bought) + " rates (districts 1.1, 2 ... 6), has " +
                  std::to_string(entries.size()));
    }
    // The saved state's default takes index 0, which shifts the file's rates up by one: its first
    // entry, for district 1.1, becomes rates[1]. The result has one value per district.
    std::vector<float> rates{SavedState::FloatDefault("IncomeTipPerMinute")};
    for (const CityJson& entry : entries) rates.push_back(entry.Float(0.0f, CityJson::kFloatLimit));
    return rates;
}

std::vector<VehicleUpgradeClass> ReadVehicles(const CityJson& list) {
    const std::vector<CityJson> entries = list.Items();
    // The count is checked before any vehicle is read, so a list of the wrong length is reported
    // as such and not as a fault in one of its entries.
    if (entries.size() != CityDistricts::kVehicles) {
        list.Fail("needs exactly " + std::to_string(CityDistricts::kVehicles) + " vehicles, has " +
                  std::to_string(entries.size()));
    }
    std::vector<VehicleUpgradeClass> vehicles;
    vehicles.reserve(entries.size());
    for (const CityJson& entry : entries) vehicles.push_back(ReadVehicle(entry));
    return vehicles;
}

// Fills OfferTuning by position. All four are floats, so the order here must follow the struct's
// fields.
OfferTuning ReadOffers(const CityJson& entry) {
    return {entry["totalTimeFor2XCoin"].Float(0.0f), entry["totalTimeForAutoRefill"].Float(0.0f),
            entry["timeIntervalOf2XCoin"].Float(0.0f), entry["timeIntervalOfSuperDelivery"].Float(0.0f)};
}

}  // namespace

CityTuning ReadCityTuning(const CityJson& root) {
    CityTuning t;
    ReadPayouts(root["foods"], t);
    t.partyCustomerTime = root["partyCustomerTime"].Float(0.0f, kLongestTime);
    t.vipInvestorTime = root["vipInvestorTime"].Float(0.0f, kLongestTime);
    t.maxSpeedUpTime = root["maxSpeedUpTime"].Float(0.0f, kLongestTime);
    t.ratingDelay = root["ratingDelay"].Float(0.0f, kLongestTime);
    // A share of the loading bar, hence the upper bound of 1 instead of a time limit.
    t.splashFill = root["splashFill"].Float(0.0f, 1.0f);
    t.tipsValue = ReadTipsValue(root["tipsValue"]);
    t.tables.carryingCapacityListPlayer = ReadTable(root["carryingCapacityListPlayer"]);
    t.tables.staleTimeListPlayer = ReadTable(root["staleTimeListPlayer"]);
    t.tables.countDownListPlayer = ReadTable(root["countDownListPlayer"]);
    t.tables.employeeListStaff = ReadTable(root["employeeListStaff"]);
    t.tables.staleTimeListStaff = ReadTable(root["staleTimeListStaff"]);
    t.tables.countDownListStaff = ReadTable(root["countDownListStaff"]);
    t.tables.vehicleClass = ReadVehicles(root["vehicleClass"]);
    t.offers = ReadOffers(root["offers"]);
    return t;
}
