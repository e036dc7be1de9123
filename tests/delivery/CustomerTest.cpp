/*
 * A customer is driven through its whole visit: touched by the courier or paid for by staff, it
 * settles the order, shows the payment and leaves two seconds later. PickFood stands for the
 * courier's touch and ReleaseMoneyForStaff for an employee's delivery; isForPlayer decides which
 * of them has an effect. Each case builds its own DeliveryScene, so cash, carried food and
 * tutorial progress start fresh. Time passes only in Run, so a check right after a call sees its
 * immediate effect, and one after Run sees what was scheduled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "DeliveryScene.h"
#include "engine/core/Log.h"
#include "progression/UnlockCityScript.h"

namespace {

// Loads the courier through a restaurant rather than by writing the carried entry directly. The
// tests that read the entry afterwards find 5 portions, so an order of two can be filled from one
// call.
void Carry(DeliveryScene& d, FoodType food) {
    d.MakeRestaurant(food, 2.0f).CreateFood(true);
    d.Run(0.05f);
}

TEST(Customer, AServedCustomerPaysQuantityTimesPriceAndTipCheersAndLeavesTwoSecondsLater) {
    struct Case {
        float boostLeft;
        int cash, tips;
        const char* label;
    };
    // Two hot dogs pay 2 x 10 = 20 cash and 2 x 3 = 6 tips; boost time left doubles both, to 40
    // and 12. The starting 100 and 1 show that the payment is added to the totals and does not
    // replace them.
    for (const Case c : {Case{0.0f, 20, 6, "+20$"}, Case{12.0f, 40, 12, "+40$"}}) {
        DeliveryScene d;
        d.data.Cash = 100;
        d.data.Tip = 1;
        d.ui.dummyTime2XCoin = c.boostLeft;
        Carry(d, FoodType::HotDog);
        Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
        // The Ref turns false once the object is destroyed, so it can still be tested then; the
        // plain customer reference must not be used after that.
        const Ref<GameObject> figure(customer.gameObject());

        customer.PickFood();
        EXPECT_TRUE(customer.isFoodDelivered);
        EXPECT_EQ(d.data.Cash.get(), 100 + c.cash);
        EXPECT_EQ(d.data.Tip.get(), 1 + c.tips);
        EXPECT_EQ(customer.cashText->text, c.label);
        EXPECT_TRUE(customer.cashText->gameObject().activeSelf());
        EXPECT_TRUE(customer.cashParticle->activeSelf());
        EXPECT_FALSE(customer.requirementUiObj->activeSelf());
        EXPECT_FALSE(customer.timerUi->activeSelf());
        EXPECT_FALSE(customer.particleUiObj->activeSelf());
        EXPECT_TRUE(customer.anim->IsTriggerSet("Cheer"));
        Transform* emote = figure->transform().Find("HappyEmote");
        ASSERT_NE(emote, nullptr);
        EXPECT_EQ(emote->localScale(), glm::vec3(2.0f));
        EXPECT_EQ(emote->position(), customer.emoteTransform->position());

        // Stopping at 1.9 s and again at 2.1 s brackets the two-second leave: the customer is
        // still listed at the first stop and gone from both scene and block at the second.
        d.Run(1.9f);
        EXPECT_EQ(d.cashLabel->text, std::to_string(100 + c.cash)) << "the coin flight has ended";
        EXPECT_EQ(d.tipLabel->text, std::to_string(1 + c.tips));
        ASSERT_TRUE(figure);
        EXPECT_EQ(d.block.allCreatedCustomers.size(), 1u);
        d.Run(0.2f);
        EXPECT_FALSE(figure);
        EXPECT_TRUE(d.block.allCreatedCustomers.empty());
    }
}

TEST(Customer, WithoutTheWantedFoodTheBubbleShowsForThreeSecondsAfterTheLastTouch) {
    DeliveryScene d;
    Carry(d, FoodType::IceCream);
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
    customer.PickFood();
    EXPECT_TRUE(customer.foodMIsmatchUiObj->activeSelf());
    EXPECT_TRUE(customer.anim->IsTriggerSet("Sad"));
    d.Run(2.0f);
    customer.PickFood();
    // The first touch alone would hide the bubble at 3 s. The second, at 2 s, moves that to 5 s,
    // so the bubble is still up at 4 s and gone at 5.1 s.
    d.Run(2.0f);  // 4 s after the first touch
    EXPECT_TRUE(customer.foodMIsmatchUiObj->activeSelf());
    d.Run(1.1f);
    EXPECT_FALSE(customer.foodMIsmatchUiObj->activeSelf());
    EXPECT_FALSE(customer.isFoodDelivered);
    EXPECT_EQ(d.entry(0).foodCount, 5);
}

TEST(Customer, APartyOrderWithoutItsFoodShowsNoBubble) {
    DeliveryScene d;
    Carry(d, FoodType::IceCream);
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
    // The party flag silences only the bubble; the sad animation still plays.
    customer.isPartyOrderCustomer = true;
    customer.PickFood();
    EXPECT_FALSE(customer.foodMIsmatchUiObj->activeSelf());
    EXPECT_TRUE(customer.anim->IsTriggerSet("Sad"));
}

TEST(Customer, AMismatchTouchKeepsAScheduledLeave) {
    DeliveryScene d;
    Carry(d, FoodType::IceCream);
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
    const Ref<GameObject> figure(customer.gameObject());
    // The leave is due at 2 s and the mismatch touch comes at 1 s. That touch may restart the
    // bubble's own timer, but cancelling every pending call would leave the customer standing for
    // good.
    customer.DestroyCustomerAfterSeconds(2.0f);
    d.Run(1.0f);
    customer.PickFood();
    d.Run(1.1f);
    EXPECT_FALSE(figure);
}

TEST(Customer, ServedAndStaffCustomersOnlyWarnWhenTouched) {
    struct Case {
        bool served, forPlayer;
        const char* warning;
    };
    // The first customer is the courier's but already served, the second is unserved but belongs
    // to staff. Either condition alone must stop the touch before food, cash or the courier's last
    // customer changes, even though the right food is at hand.
    for (const Case c : {Case{true, true, "Already delivered food to this customer"},
                         Case{false, false, "this customer is for staff"}}) {
        DeliveryScene d;
        Carry(d, FoodType::HotDog);
        Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
        customer.isFoodDelivered = c.served;
        customer.isForPlayer = c.forPlayer;
        LogCapture log;
        customer.PickFood();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_EQ(d.entry(0).foodCount, 5);
        EXPECT_EQ(d.data.Cash.get(), 0);
        EXPECT_FALSE(d.player().lastCollidedCustomer);
    }
}

TEST(Customer, EachTutorialServeRaisesTheCounterAndTheFifthStartsRegularSpawning) {
    for (int counter = 0; counter <= 5; ++counter) {
        DeliveryScene d(0);  // the first district started during the tutorial: no spawning yet
        // The counter is set after the scene is built, so the block has already started without
        // spawning whatever value is tried here.
        d.data.ShowCustomerTutorial = counter;
        Carry(d, FoodType::HotDog);
        ASSERT_FALSE(d.block.IsInvoking("CreatCustomer"));
        d.MakeCustomer(FoodType::HotDog, 2).PickFood();
        EXPECT_EQ(d.data.ShowCustomerTutorial.get(), counter == 5 ? 5 : counter + 1);
        // Only the step from 4 to 5 starts spawning. A counter already at 5 stays there, and that
        // serve does not start it.
        EXPECT_EQ(d.block.IsInvoking("CreatCustomer"), counter == 4) << counter;
    }
}

TEST(Customer, AVipDrawsItsRewardOnceAtStartAndSpecialCustomersGetTheirCaptions) {
    struct Case {
        bool party, vip;
        const char* caption;
    };
    // With both flags set the VIP caption wins over the party one.
    for (const Case c : {Case{true, false, "PARTY ORDER"}, Case{false, true, "VIP INVESTOR"},
                         Case{true, true, "VIP INVESTOR"}, Case{false, false, ""}}) {
        DeliveryScene d;
        for (int seed = 0; seed < 30; ++seed) {
            d.scene.random().Seed(static_cast<std::uint32_t>(seed));
            Customer& customer = d.MakeCustomer(FoodType::HotDog, 1);
            // The flags must be set before the next Run, because the customer reads them when it
            // starts: that is when the caption is chosen and the reward drawn.
            customer.isPartyOrderCustomer = c.party;
            customer.isVipCustomer = c.vip;
            d.Run(0.05f);
            EXPECT_EQ(customer.foodRequiredText->text, c.caption);
            if (!c.vip) continue;
            const int reward = customer.randomRewardInt;
            EXPECT_GE(reward, 200);
            EXPECT_LE(reward, 500);
            EXPECT_EQ(customer.rewardValueText->text, std::to_string(reward));
            d.Run(0.5f);
            EXPECT_EQ(customer.randomRewardInt, reward);
        }
    }
}

// Many VIPs drawn from one seed: the lowest and the highest reward both come up, and nothing
// outside them does, so a bound moved either way shows.
TEST(Customer, AVipRewardReachesBothEndsOfItsRangeAndNothingBeyond) {
    // The range 200..500 holds 301 rewards, so 3000 draws average about ten for each value, enough
    // to expect both ends. The fixed seed makes the outcome the same on every run.
    DeliveryScene d;
    d.scene.random().Seed(11);
    std::vector<Ref<Customer>> vips;
    for (int i = 0; i < 3000; ++i) {
        Customer& vip = d.MakeCustomer(FoodType::HotDog, 1);
        vip.isVipCustomer = true;
        vips.emplace_back(vip);
    }
    d.Run(DeliveryScene::kFrame);
    // Starting from the opposite extremes lets the first reward replace both values.
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const Ref<Customer>& vip : vips) {
        lowest = std::min(lowest, vip->randomRewardInt);
        highest = std::max(highest, vip->randomRewardInt);
    }
    EXPECT_EQ(lowest, 200);
    EXPECT_EQ(highest, 500);
}

// After the tutorial the first pad is pointed out once a coin flight ends with its price saved.
TEST(Customer, APaymentThatBringsCashToTheFirstPadsPricePointsAtIt) {
    struct Case {
        int cashBefore;  // a serve of two hot dogs pays 20
        bool intro;
    };
    // The pad costs 50 and the serve pays 20, so the cases end at 24, 49 and 50: well short, one
    // short, and exactly enough.
    for (const Case c : {Case{4, false}, Case{29, false}, Case{30, true}}) {
        DeliveryScene d;
        GameObject& pad = d.scene.CreateObject("UnlockCity1.1");
        pad.AddComponent<UnlockCityScript>().unlockAmount = 50;
        d.world.unlockCity1Obj_1 = Ref<GameObject>(pad);
        d.data.ShowCustomerTutorial = 5;
        d.data.Cash = c.cashBefore;
        GameObject& marker = d.scene.CreateObject("PadMarker");
        // The marker starts hidden, so finding it active shows that the intro switched it on.
        marker.SetActive(false);
        d.player().block1UnlockUpperArrow = Ref<GameObject>(marker);
        Carry(d, FoodType::HotDog);
        d.MakeCustomer(FoodType::HotDog, 2).PickFood();
        const std::string what = "cash " + std::to_string(c.cashBefore + 20);
        EXPECT_EQ(d.data.Cash.get(), c.cashBefore + 20) << what;
        d.Run(1.0f);  // the intro waits for the coin flight's end
        EXPECT_EQ(d.data.IntroUnLockBlock.get(), c.intro ? 1 : 0) << what;
        EXPECT_EQ(marker.activeSelf(), c.intro) << what;
    }
}

TEST(Customer, AStaffDeliveryShowsItsPaymentAndRemovesTheCustomerTwoSecondsLater) {
    DeliveryScene d;
    d.data.Cash = 15;  // the employee has credited it already
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
    // Without this the payment would be ignored, as for a customer of the courier.
    customer.isForPlayer = false;
    const Ref<GameObject> figure(customer.gameObject());
    customer.ReleaseMoneyForStaff(15);
    EXPECT_EQ(customer.cashText->text, "+15$");
    EXPECT_TRUE(customer.cashText->gameObject().activeSelf());
    EXPECT_TRUE(customer.cashParticle->activeSelf());
    // The label shows the stored 15 and not 30: the amount passed in is only displayed, not
    // credited a second time. It is up to date at once, with no Run in between.
    EXPECT_EQ(d.cashLabel->text, "15");
    EXPECT_TRUE(customer.isFoodDelivered);
    d.Run(2.1f);
    EXPECT_FALSE(figure);
}

TEST(Customer, ACustomerOfTheCourierIgnoresAStaffPayment) {
    DeliveryScene d;
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
    customer.ReleaseMoneyForStaff(15);
    EXPECT_FALSE(customer.isFoodDelivered);
    EXPECT_FALSE(customer.cashParticle->activeSelf());
}

TEST(Customer, ACustomerItsBlockNoLongerListsIsStillRemoved) {
    DeliveryScene d;
    Carry(d, FoodType::HotDog);
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 2);
    const Ref<GameObject> figure(customer.gameObject());
    // With the list emptied, the block cannot find the customer when it is to be taken off. That
    // must end in a warning only, and the figure must still be destroyed on time.
    d.block.allCreatedCustomers.clear();
    LogCapture log;
    customer.PickFood();
    d.Run(2.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "customer is not found in this block"));
    EXPECT_FALSE(figure);
}

TEST(Customer, ACustomerWantingNoPortionsTakesNothing) {
    DeliveryScene d;
    Carry(d, FoodType::HotDog);
    // The food matches, so only the quantity of 0 stops this serve. The customer is not marked as
    // delivered either.
    Customer& customer = d.MakeCustomer(FoodType::HotDog, 0);
    customer.PickFood();
    EXPECT_FALSE(customer.isFoodDelivered);
    EXPECT_EQ(d.entry(0).foodCount, 5);
    EXPECT_EQ(d.data.Cash.get(), 0);
}

TEST(Customer, APaymentPraisesTheCourierAndOpensTheHubIntroOnceTheFirstUpgradeIsAffordable) {
    DeliveryScene d;
    d.scene.RegisterResource("UI Resources/AwesomeTexts",
                             d.scene.CreateTemplate("AwesomeText", [](GameObject& root) {
                                 root.scene().CreateObject("Label", &root.transform()).AddComponent<Text>();
                             }));
    Transform& praises = d.scene.CreateObject("Praises").transform();
    d.ui.awesomeTextContainer = praises;
    // A single string leaves no choice to chance, so the praise text can be compared exactly.
    d.ui.allAwesomeStrings = {"Awesome!"};
    d.data.carryingCapacityListPlayer = {{6, 40}, {7, 60}};  // the second payment brings exactly 40
    auto panel = [&d](const char* name, bool shown) {
        GameObject& o = d.scene.CreateObject(name);
        o.SetActive(shown);
        return Ref<GameObject>(o);
    };
    d.ui.gameplayShopScreen = panel("ShopScreen", false);
    d.ui.updateAvailableDeliveryHub = panel("HubBadge", true);
    d.ui.updateAvailableDeliveryHubButtonCapacity = panel("CapacityBadge", true);
    Carry(d, FoodType::HotDog);
    d.MakeRestaurant(FoodType::HotDog, 2.0f).CreateFood(true);

    d.MakeCustomer(FoodType::HotDog, 2).PickFood();  // 20 cash, below the first price
    ASSERT_EQ(praises.childCount(), 1);
    EXPECT_EQ(praises.GetChild(0)->GetChild(0)->gameObject().GetComponent<Text>()->text, "Awesome!");
    EXPECT_FALSE(d.ui.updateAvailableDeliveryHub->activeSelf());
    EXPECT_FALSE(d.ui.updateAvailableDeliveryHubButtonCapacity->activeSelf());
    EXPECT_EQ(d.data.IntroUpgrade.get(), 0);

    // The second serve brings cash to 20 + 20 = 40, the price of the first capacity row, so the
    // comparison has to accept equality.
    d.MakeCustomer(FoodType::HotDog, 2).PickFood();  // 40: exactly the price is enough
    EXPECT_EQ(d.data.IntroUpgrade.get(), 1);
    EXPECT_TRUE(d.ui.gameplayShopScreen->activeSelf());
    EXPECT_TRUE(d.ui.updateAvailableDeliveryHub->activeSelf());
    EXPECT_TRUE(d.ui.updateAvailableDeliveryHubButtonCapacity->activeSelf());
    d.Run(2.1f);
    EXPECT_EQ(praises.childCount(), 0) << "each praise lives 2 s";
}

}  // namespace
