/*
 * Checks what happens to the courier's food entries as customers take from them. Carry gives one
 * entry per load, Touch plays a customer contact, and the tests then compare the entry's count,
 * its text, the boxes on the stacks, and the sounds and haptics. Entries leave the list at once,
 * but their screen elements go only when a frame has run, so several tests step the loop before
 * looking.
 */
#include <gtest/gtest.h>

#include "DeliveryScene.h"
#include "engine/core/Log.h"

namespace {

// The courier carrying loads of `foods`, boxes landed, each load of the carrying capacity.
void Carry(DeliveryScene& d, std::initializer_list<FoodType> foods, int capacity = 5) {
    // Set before the loads are made, because it decides their size. A food named twice gives two
    // separate entries, not one of double size.
    d.player().currentFoodCapacity = capacity;
    for (FoodType food : foods) d.MakeRestaurant(food, 2.0f).CreateFood(true);
    d.Run(0.05f);
}

// Both halves of a contact run with no frame between them, so counts can be checked right after
// the call.
void Touch(Customer& c) {
    c.PickFood();
    c.StopDeliverFood();
}

int ShownBoxes(DeliveryScene& d, FoodType ft) {
    // Reads the stack the courier shows at the moment. The other stacks keep their own boxes,
    // which the first test compares one by one.
    const StackHandler* shown = d.player().activeChild->gameObject().GetComponent<StackHandler>();
    return DeliveryScene::Boxes(*shown, ft);
}

TEST(CarriedOrders, AnEntryIsUsedUpByDeliveriesAndThenLeavesTheList) {
    DeliveryScene d;
    Carry(d, {FoodType::HotDog});
    ASSERT_EQ(d.entries(), 1u);
    const Ref<GameObject> element(d.entry(0).gameObject());
    EXPECT_EQ(element->transform().parent(), d.ui.allFoodContainer.get());

    // The load of 5 drops to 3 here, and the later customer for 3 brings it to exactly 0, which
    // removes the entry.
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    ASSERT_EQ(d.entries(), 1u);
    EXPECT_EQ(d.entry(0).foodCount, 3);
    EXPECT_EQ(d.entry(0).foodQtyText->text, "3");
    for (const Ref<StackHandler>& stack : d.player().allStacks) {
        EXPECT_EQ(DeliveryScene::Boxes(*stack, FoodType::HotDog), 3) << stack->gameObject().name;
    }

    Touch(d.MakeCustomer(FoodType::HotDog, 3));
    EXPECT_EQ(d.entries(), 0u);
    d.Run(0.05f);
    EXPECT_FALSE(element) << "the emptied entry's element is gone from the screen";
    EXPECT_EQ(ShownBoxes(d, FoodType::HotDog), 0);
}

TEST(CarriedOrders, DeliveriesUseTheOlderEntryOfAFoodFirst) {
    DeliveryScene d;
    Carry(d, {FoodType::HotDog, FoodType::Pizza, FoodType::HotDog});
    // Handles are taken up front because list positions shift once an entry leaves.
    const Ref<FoodItem> older = d.ui.allCreatedFoods[0], newer = d.ui.allCreatedFoods[2];
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    EXPECT_EQ(older->foodCount, 3);
    EXPECT_EQ(newer->foodCount, 5);
    // This takes the older entry from 3 to 0. The next delivery then has to come from the newer
    // one, 5 - 2 = 3, and the Pizza entry moves up to the front.
    Touch(d.MakeCustomer(FoodType::HotDog, 3));
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    ASSERT_EQ(d.entries(), 2u);
    EXPECT_EQ(d.ui.allCreatedFoods[0]->type, FoodType::Pizza);
    EXPECT_EQ(newer->foodCount, 3);
}

TEST(CarriedOrders, TooFewPortionsDeliverNothingButTheHintStillGoes) {
    DeliveryScene d;
    Carry(d, {FoodType::HotDog}, 1);
    // Taking the load has already made a sound and a haptic. Without clearing them the empty
    // checks below would fail.
    d.audio.Clear();
    d.hapticsOut.Clear();
    Customer& c = d.MakeCustomer(FoodType::HotDog, 2);
    LogCapture log;
    Touch(c);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not enough food quantity"));
    EXPECT_FALSE(c.isFoodDelivered);
    EXPECT_EQ(d.data.Cash.get(), 0);
    EXPECT_EQ(d.entry(0).foodCount, 1);
    EXPECT_EQ(d.entry(0).foodQtyText->text, "1");
    EXPECT_FALSE(d.entry(0).hintHand->activeSelf());
    EXPECT_EQ(ShownBoxes(d, FoodType::HotDog), 1);
    EXPECT_TRUE(d.audio.plays().empty());
    EXPECT_TRUE(d.hapticsOut.played().empty());
    EXPECT_FALSE(c.anim->IsTriggerSet("Cheer"));
}

TEST(CarriedOrders, TheHintHandHidesAtTheFirstAttemptAndIsRemovedAtTheThird) {
    DeliveryScene d;
    // Nine portions outlast three deliveries of 2 and leave 3. With the usual 5 the third customer
    // would find just 1 portion.
    Carry(d, {FoodType::HotDog}, 9);
    FoodItem& item = d.entry(0);
    const Ref<GameObject> hint = item.hintHand;
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    EXPECT_FALSE(hint->activeSelf());
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    // Removal takes effect when a frame runs, so without this step a removed hint could still look
    // merely hidden.
    d.Run(0.05f);
    EXPECT_TRUE(hint) << "hidden, not removed, after two";
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    d.Run(0.05f);
    EXPECT_FALSE(hint);
    EXPECT_EQ(item.foodCount, 3);
}

TEST(CarriedOrders, ATakenLoadAndADeliveryGiveTheirSoundsAndHaptics) {
    DeliveryScene d;
    Carry(d, {FoodType::HotDog});
    EXPECT_EQ(d.audio.clipNames(), std::vector<std::string>{"orderCollected"});
    EXPECT_EQ(d.hapticsOut.names(), std::vector<std::string>{"soft"});
    Touch(d.MakeCustomer(FoodType::HotDog, 2));
    EXPECT_EQ(d.audio.clipNames(), (std::vector<std::string>{"orderCollected", "deliverySuccess"}));
    EXPECT_EQ(d.hapticsOut.names(), (std::vector<std::string>{"soft", "success"}));
}

TEST(CarriedOrders, AnEntryHandedToACustomerOfAnotherFoodIsRefused) {
    DeliveryScene d;
    Carry(d, {FoodType::Pizza});
    Customer& c = d.MakeCustomer(FoodType::HotDog, 2);
    // Set by hand because the entry is asked directly, without a contact that would first look for
    // an entry of the right food.
    d.player().lastCollidedCustomer = c.gameObject();
    LogCapture log;
    EXPECT_FALSE(d.entry(0).DeliverFood());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pizza offered to a customer wanting HotDog"));
    EXPECT_FALSE(c.isFoodDelivered);
    EXPECT_EQ(d.entry(0).foodCount, 5);
    EXPECT_EQ(ShownBoxes(d, FoodType::Pizza), 5);
}

TEST(CarriedOrders, DeliveringAllToOneCustomerEmptiesTheEntryButLeavesTheListToItsCaller) {
    DeliveryScene d;
    Carry(d, {FoodType::HotDog});
    const Ref<GameObject> element(d.entry(0).gameObject());
    // Called on the entry itself, so nothing here takes it off the list and the count stays 1.
    d.entry(0).DeliverAllFoodToOneCustomer();
    EXPECT_EQ(d.entries(), 1u);
    d.Run(0.05f);
    EXPECT_FALSE(element);
    EXPECT_FALSE(d.ui.allCreatedFoods[0]) << "the listed handle reads empty once its element is gone";
}

}  // namespace
