#include <gtest/gtest.h>

#include "Playthrough.h"
#include "delivery/FoodItem.h"
#include "delivery/StackHandler.h"

namespace {

StackHandler* ShownStack(PlayerHandler& player) {
    return player.activeChild ? player.activeChild->gameObject().GetComponent<StackHandler>() : nullptr;
}

// A fresh game's first delivery: the tutorial's first customer appears at the restaurant the
// courier first takes food from, and pays for it.
TEST(DeliveryRoad, FirstDeliveryOfAFreshGame) {
    Playthrough game;
    std::string error;
    ASSERT_TRUE(game.Load(&error)) << error;
    EXPECT_TRUE(game.Customers().empty()) << "the tutorial waits for the first pickup";

    const RestaurantInfo shop = game.Restaurant("HotDogShop1");
    ASSERT_TRUE(game.WalkTo(shop.pickup));
    game.Wait(2.2f);  // one bar of 2 s
    ASSERT_EQ(game.carriedEntries(), 1);
    EXPECT_EQ(game.ui().allCreatedFoods[0]->foodCount, game.player().currentFoodCapacity);
    game.Wait(1.0f);  // the boxes arrive one every 0.2 s
    ASSERT_NE(ShownStack(game.player()), nullptr);
    EXPECT_GE(ShownStack(game.player())->allBoxes.size(), 5u);

    std::vector<Customer*> waiting = game.Customers();
    ASSERT_EQ(waiting.size(), 1u) << "the first visit places one tutorial customer";
    Customer& customer = *waiting[0];
    EXPECT_EQ(customer._foodTypeRequired, FoodType::HotDog);
    const int quantity = customer.foodQuantity;
    Ref<GameObject> figure(customer.gameObject());

    // Leave the shop (so no more loads come), then walk into the customer.
    ASSERT_TRUE(game.WalkTo(customer.transform().position(), 20.0f));
    game.Wait(0.2f);
    EXPECT_EQ(game.data().Cash, quantity * 10);
    EXPECT_EQ(game.data().Tip, quantity * 3);
    EXPECT_EQ(game.data().ShowCustomerTutorial, 1);
    ASSERT_TRUE(figure) << "leaves 2 s later, not at once";
    game.Wait(2.2f);
    EXPECT_FALSE(figure);
}

}  // namespace
