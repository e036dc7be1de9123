#include <gtest/gtest.h>

#include "Playthrough.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodItem.h"
#include "delivery/StackHandler.h"
#include "engine/core/Scene.h"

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

}  // namespace
