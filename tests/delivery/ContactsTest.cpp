/*
 * Checks what the courier's contacts lead to. In the first half, trigger volumes start a wait of
 * 1.5 s that counts while the courier stands with no finger on the screen, and then one of three
 * banners opens. In the second half, customers are put straight into the blocks' lists, and the
 * tests read which of them the arrow targets and whether it shows. Time moves through the real
 * frame loop, so the counts of steps matter.
 */
#include <gtest/gtest.h>

#include "CourierFixture.h"
#include "core/GameManager.h"
#include "core/TagHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FoodItem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

namespace {

// A courier next to offer pads: special customers and a street bicycle, each a trigger volume.
struct Contacts : ::testing::Test, CourierFixture {
    // The base fixture is built before this member, so the instance exists by now.
    UIManager& ui = *UIManager::Instance;
    Text* vipText = nullptr;

    Contacts() {
        auto panel = [this](const char* name) { return Ref<GameObject>(scene.CreateObject(name)); };
        ui.vipAdPanel = panel("VipAdPanel");
        ui.partyOrderAdPanel = panel("PartyOrderAdPanel");
        ui.speedUpAdPanel = panel("SpeedUpAdPanel");
        // Hidden at the outset, so a banner found active later was opened by a contact.
        for (Ref<GameObject>* p : {&ui.vipAdPanel, &ui.partyOrderAdPanel, &ui.speedUpAdPanel})
            (*p)->SetActive(false);
        vipText = &scene.CreateObject("VipText").AddComponent<Text>();
        ui.randomCoinOfVipInvestorText = Ref<Text>(*vipText);
    }
    // A reward above 0 also adds a Customer that carries it. With the default 0 the volume is a
    // bare trigger, which is enough for the bicycle.
    GameObject& Volume(const char* name, std::string_view tag, glm::vec3 at, int reward = 0) {
        GameObject& o = scene.CreateObject(name);
        o.tag = std::string(tag);
        o.transform().SetPosition(at);
        auto& volume = o.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 0.5f;
        if (reward > 0) o.AddComponent<Customer>().randomRewardInt = reward;
        return o;
    }
    void StandStill(float seconds) { loop.RunFor(seconds, 0.02f); }
};

TEST_F(Contacts, AVipOfferOpensAfterStandingStillInTotalAndTouchingOnlyPauses) {
    Volume("Vip", TagHandler::VipInvestor, {1.2f, 0, 0}, 250);
    Stick(0, 1, 5);  // walk through it and beyond
    Stick(0, 1, 10);
    Release();
    StandStill(1.0f);
    EXPECT_FALSE(ui.vipAdPanel->activeSelf());
    // These 50 steps last 1 s. If they counted, the total would pass 1.5 s and the banner would
    // already be open at the next check.
    Stick(0, 0, 50);  // a finger on the screen: the count waits
    EXPECT_FALSE(ui.vipAdPanel->activeSelf());
    Release();
    // Together with the first second this makes 1.6 s, a little over the wait. The courier left
    // the volume long before, so leaving does not cancel a VIP offer as it does for a bicycle.
    StandStill(0.6f);
    EXPECT_TRUE(ui.vipAdPanel->activeSelf()) << "1.5 s of standing still in all";
    EXPECT_EQ(vipText->text, "250");
}

// Steps of 1/64 s add up without rounding, so the 1.5 s wait is exactly 96 steps of standing
// still after the entry: the offer opens on the 96th, not one step sooner or later.
TEST_F(Contacts, AnOfferOpensOnTheStepItsWaitingTimeRunsOut) {
    // Pointers to members let one loop run the same steps for three kinds of pad, each with its
    // own flag and banner.
    struct Pad {
        const char* name;
        std::string_view tag;
        bool PlayerHandler::*flag;
        Ref<GameObject> UIManager::*banner;
    };
    const Pad pads[] = {
        {"Bike", TagHandler::SpeedUpCollider, &PlayerHandler::isTriggerWithSpeedUp,
         &UIManager::speedUpAdPanel},
        {"Vip", TagHandler::VipInvestor, &PlayerHandler::IsTriggeredWithVIP, &UIManager::vipAdPanel},
        {"Party", TagHandler::partyOrder, &PlayerHandler::IsTriggeterWithPartyOrder,
         &UIManager::partyOrderAdPanel},
    };
    constexpr float kStep = 1.0f / 64;
    scene.SetFixedDeltaTime(kStep);
    loop.RunFrame(kStep);  // takes up what the earlier frames left over: one step a frame from here
    GameObject& carried = scene.CreateObject("CarriedEntry");
    ui.allCreatedFoods.emplace_back(carried.AddComponent<FoodItem>());  // a party order needs food
    for (const Pad& pad : pads) {
        // Placed on the courier, so the contact begins without walking and no finger has to touch
        // the screen.
        GameObject& volume = Volume(pad.name, pad.tag, position(), 1);
        // Counting starts when the flag is seen, not when the volume is made. The limit of 10
        // frames keeps a missed contact from looping forever.
        int entrySteps = 0;
        while (!(player().*pad.flag) && entrySteps++ < 10) loop.RunFrame(kStep);
        ASSERT_TRUE(player().*pad.flag) << pad.name << ": entered";
        // Runs 95 steps, or 95/64 s = 1.484 s, which must still be too short. The single step
        // after it reaches 96/64 = 1.5 s.
        for (int step = 1; step < 96; ++step) loop.RunFrame(kStep);
        EXPECT_FALSE((ui.*pad.banner)->activeSelf()) << pad.name << ": one step before 1.5 s";
        loop.RunFrame(kStep);
        EXPECT_TRUE((ui.*pad.banner)->activeSelf()) << pad.name << ": at 1.5 s";
        EXPECT_FALSE(player().*pad.flag) << pad.name;
        // The pad is removed and a frame is run before the next one appears on the same place, so
        // contacts don't overlap.
        scene.Destroy(volume);
        loop.RunFrame(kStep);
    }
}

TEST_F(Contacts, TheLastVipTouchedWinsAndOneOfferOpens) {
    Volume("VipA", TagHandler::VipInvestor, {1.2f, 0, 0}, 100);
    GameObject& b = Volume("VipB", TagHandler::VipInvestor, {3.0f, 0, 0}, 300);
    // Half a second of walking passes both volumes, VipA at 1.2 and then VipB at 3.0. The single
    // wait that follows has to show the reward of the second.
    Stick(0, 1, 25);
    Release();
    StandStill(1.6f);
    EXPECT_EQ(&ui.currentVipCustomer->gameObject(), &b);
    EXPECT_EQ(vipText->text, "300");
    EXPECT_TRUE(ui.vipAdPanel->activeSelf());
}

TEST_F(Contacts, LeavingASpeedUpBicycleBeforeItOpensCancelsIt) {
    Volume("Bike", TagHandler::SpeedUpCollider, {1.2f, 0, 0});
    Stick(0, 1, 25);  // through and away within 0.5 s
    Release();
    // Longer than the 1.5 s wait, so a closed banner means the offer was cancelled and not just
    // late.
    StandStill(2.0f);
    EXPECT_FALSE(ui.speedUpAdPanel->activeSelf());
}

TEST_F(Contacts, APartyOrderNeedsCarriedFood) {
    Volume("Party", TagHandler::partyOrder, {1.2f, 0, 0}, 1);
    Stick(0, 1, 12);
    Release();
    StandStill(2.0f);
    EXPECT_FALSE(ui.partyOrderAdPanel->activeSelf()) << "no food carried: a toast, no waiting time";
}

// Customer arrows over a world of two blocks built in code.
struct Arrows : ::testing::Test, CourierFixture {
    GameManager& world = scene.CreateObject("GameManager").AddComponent<GameManager>();
    BlockHandler& first = scene.CreateObject("Block_1").AddComponent<BlockHandler>();
    BlockHandler& second = scene.CreateObject("Block_2").AddComponent<BlockHandler>();

    Arrows() {
        loop.RunFrame(0.02f);  // the world manager's start lists the open blocks: set ours after it
        world.allUnlockBlocks = {Ref<BlockHandler>(first), Ref<BlockHandler>(second)};
    }
    // Adds the customer to the block's list by hand, so the order of the calls is the order of
    // creation that breaks ties.
    GameObject& Wanting(BlockHandler& block, FoodType food, glm::vec3 at) {
        GameObject& o = scene.CreateObject("Customer");
        o.transform().SetPosition(at);
        o.AddComponent<Customer>()._foodTypeRequired = food;
        block.allCreatedCustomers.emplace_back(o);
        return o;
    }
    Transform* target() { return player().TargetCustomer.get(); }
    bool shown() { return player().arrowObj->activeSelf(); }
};

TEST_F(Arrows, TheEarliestBlockWinsAndEqualDistancesKeepTheFirst) {
    // The nearest HotDog customer, 5 away, stands in the second block and must lose to the two in
    // the first, both 20 from the courier at the origin. The Coffee customer at distance 1 is
    // passed over for its food.
    Wanting(second, FoodType::HotDog, {5, 0, 0});
    GameObject& far = Wanting(first, FoodType::HotDog, {0, 0, 20});
    GameObject& same = Wanting(first, FoodType::HotDog, {20, 0, 0});
    Wanting(first, FoodType::Coffee, {1, 0, 0});
    player().ShowArrow(FoodType::HotDog);
    EXPECT_EQ(target(), &far.transform()) << "in the first block, and created before an equally far one";
    (void)same;
    EXPECT_TRUE(shown());

    player().ShowArrow(FoodType::Ramen);  // nobody wants it
    EXPECT_FALSE(shown());
    EXPECT_EQ(target(), &far.transform()) << "the target stays as it was";
}

TEST_F(Arrows, TheRestaurantArrowHasPriorityAndADestroyedTargetHidesTheArrow) {
    GameObject& customer = Wanting(first, FoodType::Pizza, {3, 0, 0});
    // Shown before the call, to prove that the target is still chosen while the customer arrow
    // stays hidden.
    player().arrowObjForRestaurant->SetActive(true);
    player().ShowArrow(FoodType::Pizza);
    EXPECT_EQ(target(), &customer.transform());
    EXPECT_FALSE(shown()) << "not while the restaurant arrow shows";

    player().arrowObjForRestaurant->SetActive(false);
    player().ShowArrowToCustomer(*customer.GetComponent<Customer>());
    EXPECT_TRUE(shown());
    scene.Destroy(customer);
    // Three frames of 0.02 s give the destroyed customer time to go and a physics step time to
    // notice it.
    loop.RunFor(0.06f, 0.02f);
    EXPECT_FALSE(shown()) << "hidden at the next physics step";
}

}  // namespace
