// What the autoplay courier finds on sale in a built city: only steps up, in the right purse,
// with the seconds rows marked, and the hub's rows only while its button shows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "autoplay/PurchaseOffers.h"
#include "core/DataHandler.h"
#include "engine/core/GameObject.h"
#include "world/CityTestScene.h"

namespace {

std::map<std::string, PurchaseOffer> ByName(const std::vector<PurchaseOffer>& offers) {
    std::map<std::string, PurchaseOffer> out;
    for (const PurchaseOffer& o : offers) out.emplace(o.what, o);
    return out;
}

TEST(PurchaseOffers, OnAVehicleOnlyItsLevelsAndTheVehiclesAboveItAreOnSale) {
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.1f);
    DataHandler& data = *DataHandler::Instance;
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
          Expected{"Scooter", Purse::Cash, false}, Expected{"Bike", Purse::Tip, false},
          Expected{"Van", Purse::Tip, false}, Expected{"staff level 1", Purse::Cash, false},
          Expected{"stale time level 1", Purse::Cash, true}, Expected{"countdown level 1", Purse::Tip, true},
          Expected{"staff countdown level 1", Purse::Tip, true}}) {
        ASSERT_TRUE(offers.contains(e.what)) << e.what;
        const PurchaseOffer& o = offers.at(e.what);
        EXPECT_EQ(o.purse, e.purse) << e.what;
        EXPECT_EQ(o.secondsRow, e.secondsRow) << e.what;
        EXPECT_GT(o.price, 0) << e.what;
        EXPECT_TRUE(o.hubRow.has_value()) << e.what << ": bought through the hub";
    }
    EXPECT_GT(offers.at("Scooter").gainPerMinute, 0.0) << "faster, and it carries more";

    city.scene.Find("UpgradeButtonClick")->SetActive(false);
    for (const PurchaseOffer& o : PurchaseOffers::Read(city.scene, 100.0)) {
        EXPECT_FALSE(o.hubRow.has_value()) << o.what << ": the hub cannot be opened";
    }
}

}  // namespace
