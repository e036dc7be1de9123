#include <gtest/gtest.h>

#include "Playthrough.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodItem.h"
#include "delivery/StackHandler.h"
#include "engine/core/Scene.h"
#include "world/CityInfo.h"

namespace {

// Later in play: leftover entries of one portion each fill the limit of three while every
// customer wants two or more. Every pickup refuses and no touch pays, until the courier follows
// the arrow into the first district's bin.
TEST(FoodBin, LeftoverSinglePortionsNoLongerLockTheCourier) {
    Playthrough game;
    std::string error;
    ASSERT_TRUE(game.Load(&error)) << error;
    game.player().currentFoodCapacity = 1;
    ASSERT_TRUE(game.WalkTo(game.Restaurant("HotDogShop1").pickup));
    game.Wait(6.2f);  // three loads of one portion
    ASSERT_TRUE(game.WalkTo(game.Restaurant("IceCreamShop1").pickup));
    game.Wait(2.2f);
    ASSERT_EQ(game.carriedEntries(), 3);
    Customer* hotDogs = nullptr;
    for (Customer* c : game.Customers()) {
        c->foodQuantity = 2;  // whatever they wanted, they now want more than any entry holds
        if (c->_foodTypeRequired == FoodType::HotDog) hotDogs = c;
    }
    ASSERT_NE(hotDogs, nullptr) << "the first load placed its first-visit customer";
    game.Wait(0.1f);

    const PlayerHandler& player = game.player();
    const GameObject* bin = game.city.scene.Find("FoodBin");
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(player.arrowObj->activeSelf());
    EXPECT_TRUE(game.player().isArrowOnFoodBin());
    const glm::vec3 toBin = bin->transform().position() - game.position();
    const glm::vec3 pointing = player.arrowObj->transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(pointing.x, pointing.z)),
                       glm::normalize(glm::vec2(toBin.x, toBin.z))),
              0.99f);

    const int cash = game.data().Cash;
    ASSERT_TRUE(game.WalkTo(hotDogs->transform().position()));
    game.Wait(0.3f);
    EXPECT_EQ(game.data().Cash, cash) << "the entry of one portion does not pay";
    EXPECT_EQ(game.carriedEntries(), 3);

    ASSERT_TRUE(game.WalkTo(bin->transform().position()));
    game.Wait(FoodBin::kStandSeconds + 0.2f);
    EXPECT_EQ(game.carriedEntries(), 0);
    for (const Ref<StackHandler>& stack : player.allStacks) EXPECT_TRUE(stack->allBoxes.empty());
    EXPECT_FALSE(player.arrowObj->activeSelf());

    game.player().currentFoodCapacity = 5;
    ASSERT_TRUE(game.WalkTo(game.Restaurant("HotDogShop1").pickup));
    game.Wait(2.2f);
    EXPECT_EQ(game.carriedEntries(), 1) << "a pickup works again";
    ASSERT_TRUE(game.WalkTo(hotDogs->transform().position()));
    game.Wait(0.3f);
    EXPECT_GT(game.data().Cash, cash) << "and the customer is paid";
}

// Each district has its bin, but one of a district not yet bought is not there: it stands behind
// the district's gate and comes with the district. Once bought, it takes the orders as the first
// district's does, and a stuck courier is led to the nearer one.
TEST(FoodBin, ADistrictsBinComesWithTheDistrict) {
    Playthrough game;
    std::string error;
    ASSERT_TRUE(game.Load(&error)) << error;
    const std::vector<Ref<Transform>>& bins = game.player().foodBins;
    ASSERT_EQ(bins.size(), 2u) << "the fixture's first two districts have bins";
    EXPECT_TRUE(bins[0]->gameObject().activeInHierarchy());
    EXPECT_FALSE(bins[1]->gameObject().activeInHierarchy()) << "district 1.1 is not bought";
    EXPECT_EQ(game.player().NearestOpenBin(), bins[0].get());

    game.data().Cash = 100;
    const DistrictInfo pad = [&] {
        for (const DistrictInfo& d : CityInfo::Districts(game.city.scene)) {
            if (d.name == "1.1") return d;
        }
        return DistrictInfo{};
    }();
    ASSERT_TRUE(pad.padPosition);
    ASSERT_TRUE(game.WalkTo(*pad.padPosition));
    game.Wait(0.2f);
    ASSERT_EQ(game.data().UnlockCityCount, 0);
    EXPECT_TRUE(bins[1]->gameObject().activeInHierarchy()) << "bought: its bin is there";

    ASSERT_TRUE(game.WalkTo(game.Restaurant("CoffeeShop1_1").pickup));
    game.Wait(2.2f);
    ASSERT_EQ(game.carriedEntries(), 1);
    EXPECT_EQ(game.player().NearestOpenBin(), bins[1].get());
    ASSERT_TRUE(game.WalkTo(bins[1]->position()));
    game.Wait(FoodBin::kStandSeconds + 0.2f);
    EXPECT_EQ(game.carriedEntries(), 0);
}

}  // namespace
