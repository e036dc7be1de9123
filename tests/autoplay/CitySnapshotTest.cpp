// What the autoplay courier sees of the fixture city: its places follow the districts that open,
// and the customers it sees are every figure waiting for the courier.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "autoplay/CitySnapshot.h"
#include "core/GameManager.h"
#include "delivery/Customer.h"
#include "world/CityTestScene.h"

namespace {

struct Snapshot : ::testing::Test {
    CityTest::CityScene city;
    void SetUp() override {
        city.prefs->SetInt("ShowCustomerTutorial", 5);  // the blocks place customers of their own
        ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
        city.Run(0.05f);
    }
};

TEST_F(Snapshot, PlacesAreReadAgainOnceADistrictOpens) {
    CitySnapshot seen = CitySnapshots::Read(city.scene);
    const size_t pickups = seen.pickups.size();
    ASSERT_GT(pickups, 0u);
    CitySnapshots::ReadPlaces(city.scene, seen);
    EXPECT_EQ(seen.pickups.size(), pickups) << "nothing opened: the same places";

    GameManager::Instance->city1_1Obj->SetActive(true);
    CitySnapshots::ReadPlaces(city.scene, seen);
    EXPECT_GT(seen.pickups.size(), pickups) << "the new district's restaurant";
    EXPECT_EQ(seen.pickups.size(), CitySnapshots::Read(city.scene).pickups.size());
}

TEST_F(Snapshot, TheCustomersSeenAreEveryFigureWaitingForTheCourier) {
    city.Run(20.0f);  // the blocks place their customers
    std::vector<const Customer*> waiting;
    for (const Customer* c : city.scene.FindObjectsOfType<Customer>()) {
        if (!c->isFoodDelivered && c->isForPlayer && !c->isPartyOrderCustomer && !c->isVipCustomer)
            waiting.push_back(c);
    }
    ASSERT_FALSE(waiting.empty());
    const CitySnapshot seen = CitySnapshots::Read(city.scene);
    ASSERT_EQ(seen.customers.size(), waiting.size());
    for (const Customer* c : waiting) {
        const bool found =
            std::any_of(seen.customers.begin(), seen.customers.end(), [c](const WaitingCustomer& w) {
                return w.position == c->transform().position() && w.food == c->_foodTypeRequired;
            });
        EXPECT_TRUE(found) << c->gameObject().name;
    }
}

}  // namespace
