// The shipped city's balance, as far as the files alone show it: no vehicle is a step down, each
// district pays more a delivery than the one bought before it, the city asks for as much as the
// biggest bag holds, and the seconds rows stay cheap. A later edit of the values that breaks one
// of these fails here, before anyone plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "world/CityDataLoader.h"
#include "world/CityTestScene.h"

namespace {

const CityData& Shipped() {
    static const std::optional<CityData> data = [] {
        std::string error;
        std::optional<CityData> loaded = LoadCityData(CityTest::FullFiles(), &error);
        EXPECT_TRUE(loaded.has_value()) << error;
        return loaded;
    }();
    return *data;
}

// Portions per pickup on a vehicle after `level` of its rows (its last row once past them).
int Carries(const VehicleUpgradeClass& v, int level) {
    const int bought = std::min(level, static_cast<int>(v.upgrades.size()));
    return bought == 0
               ? v.defaultCapacityFoodItem
               : v.defaultCapacityFoodItem + v.upgrades[static_cast<size_t>(bought - 1)].capacityOfFoodItem;
}

int MostLevels(const std::vector<VehicleUpgradeClass>& vehicles) {
    int most = 0;
    for (const VehicleUpgradeClass& v : vehicles) most = std::max(most, static_cast<int>(v.upgrades.size()));
    return most;
}

// Cash a tip is worth: what the foods pay in cash for each tip they pay.
double CashPerTip(const CityTuning& tuning) {
    int cash = 0;
    int tips = 0;
    for (const FoodPayout& p : tuning.payouts) {
        cash += p.cash;
        tips += p.tip;
    }
    return tips > 0 ? static_cast<double>(cash) / tips : 0.0;
}

// Slots 1 to 3 are bought with cash, 4 to 6 with tips.
double UnlockInCash(const CityTuning& tuning, size_t row) {
    const int cost = tuning.tables.vehicleClass[row].unlockCost;
    return row < 3 ? cost : cost * CashPerTip(tuning);
}

TEST(ShippedBalance, NoVehicleIsAStepDownFromWhatTheCourierCarriesBeforeIt) {
    const CityTuning& tuning = Shipped().tuning;
    const auto& vehicles = tuning.tables.vehicleClass;
    ASSERT_EQ(vehicles.size(), 6u);
    const auto& carrying = tuning.tables.carryingCapacityListPlayer;
    const int onFootBest =
        DataHandler::DefaultPlayerCapacity + (carrying.empty() ? 0 : carrying.back().capacity);
    for (size_t i = 0; i < vehicles.size(); ++i) {
        EXPECT_GE(vehicles[i].defaultCapacityFoodItem, onFootBest) << vehicles[i].vehicleName;
        if (i == 0) continue;
        const VehicleUpgradeClass& lower = vehicles[i - 1];
        const VehicleUpgradeClass& higher = vehicles[i];
        EXPECT_GT(UnlockInCash(tuning, i), UnlockInCash(tuning, i - 1))
            << higher.vehicleName << " is the dearer, tips counted at what the foods pay for them";
        EXPECT_GE(higher.defaultCapacityFoodItem, Carries(lower, MostLevels(vehicles)))
            << higher.vehicleName << " carries less than " << lower.vehicleName << " at its last level";
        for (int level = 0; level <= MostLevels(vehicles); ++level) {
            EXPECT_GE(Carries(higher, level), Carries(lower, level))
                << higher.vehicleName << " below " << lower.vehicleName << " at level " << level;
        }
        for (size_t r = 1; r < higher.upgrades.size(); ++r) {
            EXPECT_GT(higher.upgrades[r].capacityOfFoodItem, higher.upgrades[r - 1].capacityOfFoodItem)
                << higher.vehicleName << " level " << r + 1 << " adds nothing";
        }
    }
}

// A district's customers draw alike from the templates of its foods.
double CashPerDelivery(const CityData& data, const CityDistrict& district) {
    double cash = 0.0;
    int templates = 0;
    for (const CustomerKind& kind : data.layout.customers) {
        if (std::find(district.customerFoods.begin(), district.customerFoods.end(), kind.food) ==
            district.customerFoods.end()) {
            continue;
        }
        cash += kind.quantity * data.tuning.payouts[static_cast<size_t>(kind.food)].cash;
        ++templates;
    }
    return templates > 0 ? cash / templates : 0.0;
}

TEST(ShippedBalance, EachDistrictPaysMoreADeliveryAndCostsMoreThanTheOneBeforeIt) {
    const CityData& data = Shipped();
    const auto& districts = data.layout.districts;
    ASSERT_EQ(districts.size(), 7u);
    for (size_t i = 1; i < districts.size(); ++i) {
        EXPECT_GT(CashPerDelivery(data, districts[i]), CashPerDelivery(data, districts[i - 1]))
            << "district " << districts[i].name << " pays no more a delivery than " << districts[i - 1].name;
        ASSERT_TRUE(districts[i].pad.has_value()) << districts[i].name;
        if (i > 1) {
            EXPECT_GT(districts[i].pad->price, districts[i - 1].pad->price) << districts[i].name;
        }
    }
}

// Capacity counts only while customers want that much of one food at once: the whole city's
// waiting portions of its most wanted food reach what the biggest bag holds.
TEST(ShippedBalance, TheOpenCityAsksForAsMuchAsTheBiggestBagHolds) {
    const CityData& data = Shipped();
    std::map<FoodType, double> waiting;
    for (const CityDistrict& d : data.layout.districts) {
        std::vector<CustomerKind> kinds;
        for (const CustomerKind& kind : data.layout.customers) {
            if (std::find(d.customerFoods.begin(), d.customerFoods.end(), kind.food) !=
                d.customerFoods.end()) {
                kinds.push_back(kind);
            }
        }
        for (const CustomerKind& kind : kinds)
            waiting[kind.food] += d.maxCustomerCount * kind.quantity / double(kinds.size());
    }
    double most = 0.0;
    for (const auto& [food, portions] : waiting) most = std::max(most, portions);
    const auto& vehicles = data.tuning.tables.vehicleClass;
    EXPECT_GE(most, Carries(vehicles.back(), MostLevels(vehicles)));
}

// The seconds rows buy nothing the income shows, so none of them may hold a purse back: each
// costs less than the first vehicle of its purse, and the tip-paid ones give tips something to
// buy from the start.
TEST(ShippedBalance, SecondsRowsCostLessThanTheFirstVehicleOfTheirPurse) {
    const UpgradeTables& t = Shipped().tuning.tables;
    const int firstCashVehicle = t.vehicleClass[0].unlockCost;
    const int firstTipVehicle = t.vehicleClass[3].unlockCost;
    struct Row {
        const char* table;
        const std::vector<CapacityUpgradeClass>& rows;
        int ceiling;
    };
    for (const Row& r : {Row{"staleTimeListPlayer", t.staleTimeListPlayer, firstCashVehicle},
                         Row{"staleTimeListStaff", t.staleTimeListStaff, firstCashVehicle},
                         Row{"countDownListPlayer", t.countDownListPlayer, firstTipVehicle},
                         Row{"countDownListStaff", t.countDownListStaff, firstTipVehicle}}) {
        ASSERT_FALSE(r.rows.empty()) << r.table;
        for (const CapacityUpgradeClass& row : r.rows) {
            EXPECT_GT(row.prise, 0) << r.table;
            EXPECT_LT(row.prise, r.ceiling) << r.table;
        }
    }
}

}  // namespace
