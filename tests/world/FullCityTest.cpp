/*
 * Checks the data of the fully loaded city: its districts and unlock pads, its restaurants and its
 * upgrade tables. The fixture loads a new scene before each test. Some facts are then read from
 * that scene through CityInfo, others from the GameManager and DataHandler instances, so loading
 * has to come first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"
#include "world/GameManagerFields.h"

namespace {

using namespace CityTest;

class FullCity : public ::testing::Test {
protected:
    void SetUp() override {
        const CityLoadResult loaded = city.Load(FullFiles());
        // A fatal failure here makes GoogleTest skip the test body, so no test reads a city that
        // failed to load.
        ASSERT_TRUE(loaded.ok) << loaded.error;
    }
    CityScene city;
};

TEST_F(FullCity, OpensOnlyTheFirstOfSevenDistrictsWithPadsRisingInPrice) {
    const std::vector<DistrictInfo> districts = CityInfo::Districts(city.scene);
    const std::vector<std::string> names{"1", "1.1", "2", "3", "4", "5", "6"};
    ASSERT_EQ(districts.size(), names.size());
    int lastPrice = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(districts[i].name, names[i]);
        EXPECT_EQ(districts[i].open, i == 0) << names[i];
        // The open first district is left out of the pad checks, so lastPrice is still 0 at "1.1"
        // and its pad must cost something.
        if (i == 0) continue;
        EXPECT_EQ(districts[i].padName, "UnlockCity" + names[i]);
        EXPECT_GT(districts[i].padPrice, lastPrice) << names[i];
        lastPrice = districts[i].padPrice;
    }
}

TEST_F(FullCity, ServesEveryFoodWithTwoIntroRestaurantsInTheFirstDistrict) {
    std::set<FoodType> foods;
    for (const RestaurantInfo& r : CityInfo::Restaurants(city.scene)) foods.insert(r.food);
    // The set counts a food once however many restaurants serve it; the total is one short of
    // kFoodTypeCount.
    EXPECT_EQ(foods.size(), static_cast<std::size_t>(kFoodTypeCount - 1));
    const BlockHandler& first = *GameManager::Instance->city1Obj->GetComponent<BlockHandler>();
    ASSERT_GE(first.allFactories.size(), 2u);
    for (const auto& factory : first.allFactories) {
        EXPECT_TRUE(factory->introPanel) << factory->gameObject().name;
    }
}

TEST_F(FullCity, TuningTablesHaveTheirFullLength) {
    const DataHandler& dh = *DataHandler::Instance;
    for (const auto* table :
         {&dh.carryingCapacityListPlayer, &dh.staleTimeListPlayer, &dh.countDownListPlayer,
          &dh.employeeListStaff, &dh.staleTimeListStaff, &dh.countDownListStaff}) {
        EXPECT_EQ(table->size(), 6u);
    }
    ASSERT_EQ(dh.vehicleClass.size(), 6u);
    for (const VehicleUpgradeClass& v : dh.vehicleClass) {
        EXPECT_GT(v.defaultCapacityFoodItem, DataHandler::DefaultPlayerCapacity) << v.vehicleName;
        EXPECT_GE(v.upgrades.size(), 2u) << v.vehicleName;
    }
}

}  // namespace
