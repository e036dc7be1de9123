// What the autoplay courier finds on sale in a built city: only steps up, in the right purse,
// with the seconds rows marked, and the hub's rows only while its button shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "autoplay/PurchaseOffers.h"
#include "core/DataHandler.h"
#include "engine/core/GameObject.h"
#include "world/CityTestScene.h"

namespace {

// The tests load the fixture city, write the player's holdings straight into DataHandler and look
// at what PurchaseOffers::Read then finds on sale. The city must be loaded and run for a moment
// before DataHandler::Instance is used. This helper keys the offers by name so that a test can ask
// for one, or for its absence; if two offers shared a name, the first would be kept.
std::map<std::string, PurchaseOffer> ByName(const std::vector<PurchaseOffer>& offers) {
    std::map<std::string, PurchaseOffer> out;
    for (const PurchaseOffer& o : offers) out.emplace(o.what, o);
    return out;
}

TEST(PurchaseOffers, OnAVehicleItsLevelAndTheHubsRowsAreOnSaleInTheirPurses) {
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.1f);
    DataHandler& data = *DataHandler::Instance;
    // Level 0 is a vehicle owned with no capacity level bought, which is why its level 1 is the
    // one expected on sale.
    data.SetVehicleLevel(2, 0);
    data.pd.CurrentVehicle = 2;
    const std::map<std::string, PurchaseOffer> offers = ByName(PurchaseOffers::Read(city.scene, 100.0));

    for (const char* gone : {"SkateBoard", "MotorCycle", "carrying level 1"}) {
        EXPECT_FALSE(offers.contains(gone)) << gone << ": a step back, or retired by the vehicle";
    }
    struct Expected {
        const char* what;
        Purse purse;
        bool secondsRow;
    };
    for (const Expected& e :
         {Expected{"MotorCycle capacity level 1", Purse::Cash, false},
          Expected{"staff level 1", Purse::Cash, false}, Expected{"stale time level 1", Purse::Cash, true},
          Expected{"countdown level 1", Purse::Tip, true},
          Expected{"staff countdown level 1", Purse::Tip, true}}) {
        // The lookup below throws on a missing name, so the test stops here first with the name in
        // its message.
        ASSERT_TRUE(offers.contains(e.what)) << e.what;
        const PurchaseOffer& o = offers.at(e.what);
        EXPECT_EQ(o.purse, e.purse) << e.what;
        EXPECT_EQ(o.secondsRow, e.secondsRow) << e.what;
        EXPECT_GT(o.price, 0) << e.what;
        EXPECT_TRUE(o.hubRow.has_value()) << e.what << ": bought through the hub";
    }
    EXPECT_GT(offers.at("staff level 1").gainPerMinute, 0.0) << "an employee earns from the open city";

    // The offers have to be read again, as the map above holds copies taken while the button still
    // showed.
    city.scene.Find("UpgradeButtonClick")->SetActive(false);
    for (const PurchaseOffer& o : PurchaseOffers::Read(city.scene, 100.0)) {
        EXPECT_FALSE(o.hubRow.has_value()) << o.what << ": the hub cannot be opened";
    }
}

// Unlocking a vehicle retires the carrying row and the lower vehicles with the levels they still
// had on sale, so the next vehicle waits until the current one has none left.
TEST(PurchaseOffers, TheNextVehicleIsOnSaleOnlyOnceTheCurrentOneHasNoLevelLeft) {
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.1f);
    DataHandler& data = *DataHandler::Instance;
    const int carryingRows = static_cast<int>(data.carryingCapacityListPlayer.size());
    // Vehicles are numbered from 1 but the list starts at 0, so entry 1 is vehicle 2. The last row
    // uses this count for vehicle 3 too, which needs that vehicle to have no more levels than this
    // one.
    const int motorCycleRows = static_cast<int>(data.vehicleClass[1].upgrades.size());
    struct Case {
        const char* name;
        // Vehicle 0 with level -1 means on foot. Carrying is the number of levels already bought,
        // so 1 puts carrying level 2 on sale.
        int vehicle, level, carrying;
        const char* onSale;
        Purse purse;
        std::vector<const char*> notYet;
    };
    const std::vector<Case> cases{
        {"on foot, carrying levels left", 0, -1, 1, "carrying level 2", Purse::Cash, {"SkateBoard", "Bike"}},
        {"on foot, carrying at its last level",
         0,
         -1,
         carryingRows,
         "SkateBoard",
         Purse::Cash,
         {"MotorCycle", "Bike"}},
        {"a vehicle with levels left",
         2,
         1,
         0,
         "MotorCycle capacity level 2",
         Purse::Cash,
         {"Scooter", "Bike"}},
        {"a vehicle at its last level", 2, motorCycleRows, 0, "Scooter", Purse::Cash, {"Bike", "Van"}},
        {"the last cash vehicle at its last level", 3, motorCycleRows, 0, "Bike", Purse::Tip, {"Car", "Van"}},
    };
    // All rows share one city, so a vehicle level set by one row is still there in the next:
    // vehicle 2 is already at its last level when the row for vehicle 3 runs.
    for (const Case& c : cases) {
        data.pd.CurrentVehicle = c.vehicle;
        // On foot there is no vehicle to give a level to, so the row's -1 is not written.
        if (c.vehicle > 0) data.SetVehicleLevel(c.vehicle, c.level);
        data.PlayerCapacityUpgradeInt = c.carrying;
        const std::map<std::string, PurchaseOffer> offers = ByName(PurchaseOffers::Read(city.scene, 100.0));
        ASSERT_TRUE(offers.contains(c.onSale)) << c.name << ": " << c.onSale;
        EXPECT_GT(offers.at(c.onSale).gainPerMinute, 0.0) << c.name << ": " << c.onSale;
        EXPECT_EQ(offers.at(c.onSale).purse, c.purse) << c.name << ": " << c.onSale;
        // These names cover both a vehicle that comes next too early and one further up that would
        // skip a step.
        for (const char* later : c.notYet) EXPECT_FALSE(offers.contains(later)) << c.name << ": " << later;
    }
}

}  // namespace
