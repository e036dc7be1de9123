/*
 * Drives a restaurant through its two ways of giving food. StartCreatingFood and StopCreatingFood
 * stand for the courier entering and leaving the area, with a bar that fills over time in between,
 * while CreateFood hands over a load at once, flying the boxes in or, as a refill, landing them
 * within the frame. A load shows up in two places that must agree: an entry on the orders screen
 * and boxes on the stacks of the courier's bodies. Refusals are read from toasts and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DeliveryScene.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kLimitToast = "You can pick max 3 type of food!";

// Counts exact matches, because several tests must tell a toast that was shown again from one that
// was shown once.
int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// With a 2 s bar and five portions a load, loads fall due at 2, 4, 6 and 8 s. The limit of three
// is checked on entry and does not stop a bar already running, so the fourth load still arrives
// and only repeats the toast. Four loads make the 20 boxes expected on each stack at the end.
TEST(FactoryHandler, StandingInTheAreaHandsOverALoadAtEveryFullBarUntilTheCourierLeaves) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 2.0f);
    d.Run(0.1f);
    // The box counts below rest on this capacity.
    ASSERT_EQ(d.player().currentFoodCapacity, 5);
    shop.StartCreatingFood();
    EXPECT_TRUE(shop.uiFillObj->activeSelf());

    d.Run(1.5f);
    EXPECT_EQ(d.entries(), 0u);
    // 1.5 of 2 s is 0.75. A frame moves the bar by about 0.008, so the tolerance covers two frames
    // of rounding but no real error in speed.
    EXPECT_NEAR(shop.fillImage->fillAmount(), 0.75f, 0.02f);
    d.Run(0.6f);  // 2.1 s
    ASSERT_EQ(d.entries(), 1u);
    EXPECT_EQ(d.entry(0).type, FoodType::HotDog);
    EXPECT_EQ(d.entry(0).foodCount, 5);
    EXPECT_EQ(d.entry(0).foodQtyText->text, "5");
    EXPECT_TRUE(shop.isCreatingFood()) << "the bar re-arms while the courier stays";

    d.Run(4.0f);  // 6.1 s: the third load reaches the limit
    EXPECT_EQ(d.entries(), 3u);
    EXPECT_EQ(Count(d.toasts(), kLimitToast), 1);
    d.Run(2.0f);  // the running bar goes on past the limit
    EXPECT_EQ(d.entries(), 4u);
    EXPECT_EQ(Count(d.toasts(), kLimitToast), 2);

    shop.StopCreatingFood();
    EXPECT_FALSE(shop.uiFillObj->activeSelf());
    // Long enough for a further load had the bar kept running, and for boxes still in flight to
    // land before they are counted.
    d.Run(5.0f);
    EXPECT_EQ(d.entries(), 4u);
    for (const Ref<StackHandler>& stack : d.player().allStacks) {
        EXPECT_EQ(stack->arrivingBoxes(), 0);
        EXPECT_EQ(DeliveryScene::Boxes(*stack, FoodType::HotDog), 20) << stack->gameObject().name;
    }
}

// No frame runs between the load and the checks. The hidden bodies already hold all five boxes, so
// a change of body would find a full stack, while the shown one has none landed yet.
TEST(FactoryHandler, OnlyTheShownBodysStackIsMarkedForTheLoad) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::Coffee, 1.0f);
    shop.CreateFood(false);
    for (const Ref<StackHandler>& stack : d.player().allStacks) {
        const bool shown = &stack->transform() == d.player().activeChild.get();
        EXPECT_EQ(stack->isActive, shown) << stack->gameObject().name;
        // The shown body flies its boxes in one by one, the others take them at once.
        EXPECT_EQ(DeliveryScene::Boxes(*stack, FoodType::Coffee), shown ? 0 : 5);
    }
}

TEST(FactoryHandler, ACourierCarryingThreeEntriesGetsTheToastAndNoBarAtEveryEntry) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 2.0f);
    // The limit counts entries, not kinds: hot dog, pizza and hot dog again are two foods but fill
    // all three places.
    for (FoodType food : {FoodType::HotDog, FoodType::Pizza, FoodType::HotDog})
        ASSERT_TRUE(d.ui.CreateFood(food));
    d.Run(0.1f);

    shop.StartCreatingFood();
    EXPECT_FALSE(shop.isCreatingFood());
    EXPECT_FALSE(shop.uiFillObj->activeSelf());
    // The restaurant still notes the courier's presence although no bar starts, so leaving and
    // re-entering works as usual and brings the toast a second time.
    EXPECT_TRUE(shop.isPlayerRestaurant);
    d.Run(3.0f);
    EXPECT_EQ(d.entries(), 3u);

    shop.StopCreatingFood();
    shop.StartCreatingFood();
    EXPECT_EQ(Count(d.toasts(), kLimitToast), 2);
    EXPECT_FALSE(shop.isCreatingFood());
}

// The two stays add up to 3 s, more than the bar needs, so a load after the second one would mean
// that the progress was kept. It may come only 2 s after the return.
TEST(FactoryHandler, LeavingMidwayAndComingBackStartsTheBarFromZero) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 2.0f);
    shop.StartCreatingFood();
    d.Run(1.5f);
    shop.StopCreatingFood();
    EXPECT_FALSE(shop.isPlayerRestaurant);
    shop.StartCreatingFood();
    d.Run(1.5f);
    EXPECT_EQ(d.entries(), 0u);
    d.Run(0.6f);
    EXPECT_EQ(d.entries(), 1u);
}

TEST(FactoryHandler, ABarWithoutPositiveTimeNeverCompletes) {
    // Zero and negative times would otherwise count as full at once and hand over loads without
    // end. NaN needs its own case because comparisons such as seconds <= 0 are false for it, so a
    // simple check would let it through.
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        DeliveryScene d;
        FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, seconds);
        shop.StartCreatingFood();
        d.Run(3.0f);
        EXPECT_EQ(d.entries(), 0u) << seconds;
        EXPECT_EQ(shop.barSeconds(), 0.0f) << seconds;
    }
}

// Two bars of 1 s fit into 2.1 s, hence two toasts: a refused load does not stop the bar from
// starting again.
TEST(FactoryHandler, NoCarryingCapacityMeansNoLoadAndTheToastAtEveryFullBar) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 1.0f);
    d.player().currentFoodCapacity = 0;
    LogCapture log;
    shop.StartCreatingFood();
    d.Run(2.1f);
    EXPECT_EQ(d.entries(), 0u);
    EXPECT_EQ(Count(d.toasts(), "Food carrying capacity is full!"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Player food capacity is full!"));
    for (const Ref<StackHandler>& stack : d.player().allStacks) EXPECT_TRUE(stack->allBoxes.empty());
}

// When the entry cannot be made the stacks must stay empty too, or the courier would carry boxes
// that no order accounts for and no customer could take.
TEST(FactoryHandler, AFoodWithoutEntryTemplateHandsOverNothing) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::None, 1.0f);
    LogCapture log;
    shop.CreateFood(true);
    EXPECT_EQ(d.entries(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No carried-order template for None"));
    for (const Ref<StackHandler>& stack : d.player().allStacks) EXPECT_TRUE(stack->allBoxes.empty());
}

// The courier never entered this restaurant's area. CreateFood alone must not arm the bar, or
// loads would keep coming from a place where nobody stands.
TEST(FactoryHandler, ARefillLoadElsewhereDoesNotStartThatRestaurantsBar) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::Ramen, 2.0f);
    shop.CreateFood(true);
    EXPECT_EQ(d.entries(), 1u);
    EXPECT_FALSE(shop.isCreatingFood());
    d.Run(0.05f);  // a refill lands every box within the frame
    for (const Ref<StackHandler>& stack : d.player().allStacks) {
        EXPECT_EQ(DeliveryScene::Boxes(*stack, FoodType::Ramen), 5);
    }
}

// The block spawns nobody by itself here, so the one customer must come from the first load. The
// saved "Open" mark is what separates the first load from the second, which adds no further
// customer.
TEST(FactoryHandler, TheFirstLoadOpensTheRestaurantAndPlacesOneTutorialCustomer) {
    DeliveryScene d;
    FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 1.0f, true, 7);
    // Waits past the 0.2 s after which the restaurant settles its intro panel and bicycle.
    d.Run(0.3f);
    EXPECT_TRUE(shop.introPanel->activeSelf());
    EXPECT_FALSE(shop.speedUpBicycle->activeSelf()) << "a never-opened restaurant hides its bicycle";

    shop.CreateFood(false);
    EXPECT_EQ(d.game.prefs->GetString("Shop7", ""), "Open");
    EXPECT_FALSE(shop.introPanel->activeSelf());
    ASSERT_EQ(d.block.allCreatedCustomers.size(), 1u);
    GameObject& figure = *d.block.allCreatedCustomers[0];
    EXPECT_EQ(figure.transform().parent(), shop.nearestPositionForCustomer.get());
    EXPECT_EQ(figure.GetComponent<Customer>()->_foodTypeRequired, FoodType::HotDog);

    shop.CreateFood(false);
    EXPECT_EQ(d.block.allCreatedCustomers.size(), 1u);
}

// What the bicycle does at the restaurant's three moments, by districts bought.
TEST(FactoryHandler, TheBicycleNeedsOneBoughtDistrictOnEntryAndTwoAtTheFirstLoadOrAtStart) {
    struct Case {
        int unlockCount;
        bool onEntry, atFirstLoad, atStartWhenOpened;
    };
    // UnlockCityCount starts at -1 for no district bought, so 0 stands for one and 1 for two.
    // Entering the area asks for at least 0, the other two moments for at least 1.
    for (const Case c :
         {Case{-1, false, false, false}, Case{0, true, false, false}, Case{1, true, true, true}}) {
        {
            // Each moment gets a fresh scene, as the first load marks the shop as open and would
            // spoil the next check. By 0.3 s the unopened restaurant has hidden its bicycle, so a
            // visible one was shown by the entry.
            DeliveryScene d;
            d.data.UnlockCityCount = c.unlockCount;
            FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 1.0f, true);
            d.Run(0.3f);
            shop.StartCreatingFood();
            EXPECT_EQ(shop.speedUpBicycle->activeSelf(), c.onEntry) << c.unlockCount;
        }
        {
            DeliveryScene d;
            d.data.UnlockCityCount = c.unlockCount;
            FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 1.0f, true);
            d.Run(0.3f);
            shop.CreateFood(true);
            EXPECT_EQ(shop.speedUpBicycle->activeSelf(), c.atFirstLoad) << c.unlockCount;
        }
        {
            DeliveryScene d;
            d.data.UnlockCityCount = c.unlockCount;
            // The mark has to be saved before the restaurant starts, since its start reads it.
            d.game.prefs->SetString("Shop1", "Open");
            FactoryHandler& shop = d.MakeRestaurant(FoodType::HotDog, 1.0f, true);
            // Hidden by hand, so that only the start logic can account for a visible bicycle.
            shop.speedUpBicycle->SetActive(false);
            d.Run(0.1f);
            EXPECT_TRUE(shop.introPanel->activeSelf()) << "the intro state settles 0.2 s after start";
            d.Run(0.2f);
            EXPECT_FALSE(shop.introPanel->activeSelf());
            EXPECT_EQ(shop.speedUpBicycle->activeSelf(), c.atStartWhenOpened) << c.unlockCount;
        }
    }
}

}  // namespace
