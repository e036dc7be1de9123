// The rewarded offers on the fixture city: the timers and slides of the offer buttons, the
// grants each watched ad pays, and the shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/CameraFollower.h"
#include "presentation/NotificationHandler.h"
#include "rewards/AdManager.h"
#include "rewards/ShopOffers.h"
#include "world/CityTestScene.h"
#include "world/GameManagerFields.h"

namespace {

// The loop is stepped in fixed frames of this length, so waits in seconds come out as the same
// number of frames on each run.
constexpr float kFrame = 1.0f / 60.0f;
// The two resting places of a sliding offer button, as anchored x. Checks against them come after
// the slide has had time to end, since in between x lies somewhere on the way.
constexpr float kShownX = 45.0f, kHiddenX = -160.0f;

// Each test gets a fresh city. The helpers below reach the game through its singletons, drive it
// by button name or by calling a grant directly, and let time pass only through Run, so the
// timings in the tests are simulated seconds.
struct Offers : ::testing::Test {
    CityTest::CityScene city;

    // The assertion is fatal, so a city that fails to load stops the test here, before its body
    // uses the singletons. The half second of play comes before the ad screen is forced on, so the
    // managers have run their first frames by then.
    void SetUp() override {
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        Run(0.5f);
        ui().gameplayAdScreen->SetActive(true);  // as once district 2 is bought
    }
    void Run(float seconds) { city.runtime.loop().RunFor(seconds, kFrame); }

    // These accessors dereference the singletons unchecked, so they may be used only once SetUp
    // has loaded the city.
    UIManager& ui() { return *UIManager::Instance; }
    OffersScreen& offers() { return ui().offers; }
    AdManager& ads() { return *AdManager::instance; }
    DataHandler& data() { return *DataHandler::Instance; }
    GameManager& world() { return *GameManager::Instance; }
    // A click, then the frame in which what it opened comes up.
    bool Press(const char* name) {
        // The result says whether a button was hit, not whether its action was accepted: a refused
        // offer still returns true, so tests check the effect separately.
        const bool clicked = city.scene.Service<UiEventSystem>()->ClickByName(name);
        Run(kFrame);
        return clicked;
    }
    std::vector<std::string> toasts() { return NotificationHandler::Instance->shown(); }
    // From here every watch button plays an ad that pays in the next frames.
    void AdsAlwaysReady() {
        // The network needs some frames to initialise even in instant mode, and a button pressed
        // before that would find no ad ready. Call this before the press whose grant is to be
        // awaited with AdPlays.
        LocalAdNetwork& network = *city.scene.FindObjectsOfType<LocalAdNetwork>().front();
        network.mode = AdsMode::Instant;
        while (!network.initialized()) Run(kFrame);
        Run(kFrame);  // the service hears of it
    }
    // Enough frames for an instant ad to finish and its grant to run. It does not suit the default
    // mode, where tests poll the reward flag instead.
    void AdPlays() { Run(3 * kFrame); }

    // The first restaurant of each district, in buying order.
    std::vector<Ref<FactoryHandler>> Restaurants(size_t count) {
        // Walks the district roots, which are pointers to members of GameManager, and takes the
        // first factory of each until count is reached. Asking for more than there are districts
        // returns a shorter list. As the refill tests rely on, index 0 serves HotDog, 3 Burger, 4
        // Pizza and 5 Ramen.
        std::vector<Ref<FactoryHandler>> out;
        for (const auto root : GameManagerFields::kRoots) {
            if (out.size() == count) break;
            const BlockHandler* block = (world().*root)->GetComponent<BlockHandler>();
            out.push_back(block->allFactories.front());
        }
        return out;
    }
    // Types in the order the orders were taken, so a comparison checks the sequence of a refill as
    // well as its content.
    std::vector<FoodType> Carried() {
        std::vector<FoodType> out;
        for (const Ref<FoodItem>& order : ui().allCreatedFoods) out.push_back(order->type);
        return out;
    }
    BlockHandler& firstBlock() { return *world().allUnlockBlocks.front(); }
    // Builds by hand a customer with the parts the grants touch: a trigger collider, a cash
    // particle, a timer and a place in the first block's customer list. The reference is good only
    // until a grant removes the customer, so tests that wait for that hold a Ref as well.
    Customer& Special(const char* name, bool vip) {
        GameObject& o = city.scene.CreateObject(name);
        o.AddComponent<SphereCollider>().isTrigger = true;
        auto& c = o.AddComponent<Customer>();
        (vip ? c.isVipCustomer : c.isPartyOrderCustomer) = true;
        c._currentBlock = Ref<BlockHandler>(firstBlock());
        c.cashParticle = Ref<GameObject>(city.scene.CreateObject("CashParticle", &o.transform()));
        // Starts hidden, so that finding it active later proves the grant switched it on.
        c.cashParticle->SetActive(false);
        c.timerUi = Ref<GameObject>(city.scene.CreateObject("Timer", &o.transform()));
        firstBlock().allCreatedCustomers.emplace_back(o);
        return c;
    }
};

float X(const Ref<RectTransform>& button) {
    return button->anchoredPosition.x;
}

TEST_F(Offers, DoubleCoinsFillsDownHidesAtTheEndAndComesBack180SecondsAfterTheBoost) {
    // Longer than the slide, so the button has come to rest before it is measured.
    Run(1.0f);
    EXPECT_NEAR(X(offers().coin2XAdBtn), kShownX, 1e-3f) << "offered from the start";
    ASSERT_TRUE(Press("GamePlay2XCoinsClick"));
    EXPECT_TRUE(offers().coin2XCoinPanel->activeSelf());
    AdsAlwaysReady();
    ASSERT_TRUE(Press("WatchAdFor2XCoins"));
    AdPlays();
    // The press sets the reward flag and the grant step clears it, so a cleared flag after the ad
    // means the grant has run.
    EXPECT_FALSE(ads().rewardedClaim2x) << "granted";
    const float boost = offers().totalTimeFor2XCoin;
    ASSERT_GT(boost, 1.0f);
    // The boost may already have counted down during the three frames of AdPlays, hence the
    // tolerance of three frames.
    EXPECT_NEAR(ui().dummyTime2XCoin, boost, 3 * kFrame);
    EXPECT_FALSE(offers().coin2XCoinPanel->activeSelf());
    EXPECT_TRUE(offers().coin2xTimerObj->activeSelf());
    Run(0.6f);
    EXPECT_NEAR(X(offers().coin2XAdBtn), kHiddenX, 1e-3f) << "slid away in 0.5 s";
    // The 0.6 s already run is taken off, so this stops at half the boost: for a boost of 60 s,
    // 0.6 + 29.4 = 30 s and a fill of 0.5.
    Run(boost / 2.0f - 0.6f);
    EXPECT_NEAR(offers().coin2XTimerImg->fillAmount(), 0.5f, 0.01f) << "the fill falls linearly";
    // Runs the other half and 0.1 s more, so the boost is over whatever the rounding of frames.
    Run(boost / 2.0f + 0.1f);
    EXPECT_FLOAT_EQ(ui().dummyTime2XCoin, 0.0f);
    EXPECT_FALSE(offers().coin2xTimerObj->activeSelf());
    EXPECT_FLOAT_EQ(offers().coin2XTimerImg->fillAmount(), 0.0f);

    // About 179.1 s after the boost ended, just short of the 180 s interval. Had the interval
    // started with the boost, the button would be back by now.
    Run(179.0f);
    EXPECT_NEAR(X(offers().coin2XAdBtn), kHiddenX, 1e-3f) << "the interval runs only after the boost";
    // Brings the time since the end of the boost to about 180.7 s: the 180 s interval, the 0.5 s
    // slide and a little to spare.
    Run(1.6f);
    EXPECT_NEAR(X(offers().coin2XAdBtn), kShownX, 1e-2f) << "back 180 s after the boost ended";
}

TEST_F(Offers, SuperDeliveryWaitsForASecondOrderAndStaysAway180SecondsOnceTaken) {
    const std::vector<Ref<FactoryHandler>> r = Restaurants(2);
    // One order is the case just below the threshold; the offer must still be hidden after a full
    // second.
    r[0]->CreateFood(false);
    Run(1.0f);
    EXPECT_NEAR(X(offers().superDeliveryAdBtn), kHiddenX, 1e-3f) << "one order carried";
    r[1]->CreateFood(false);
    Run(0.6f);
    EXPECT_NEAR(X(offers().superDeliveryAdBtn), kShownX, 1e-3f) << "shown with the second order";

    ASSERT_TRUE(Press("GamePlaySuperDeliveryBtnClick"));
    ASSERT_TRUE(Press("WatchAdForSuperDelivery"));
    EXPECT_TRUE(ads().rewardedSuperDelivery);
    // The ad plays to its end and the ad service grants it in its frame step.
    for (int frame = 0; frame < 600 && ads().rewardedSuperDelivery; ++frame) Run(1.0f / 60.0f);
    ASSERT_FALSE(ads().rewardedSuperDelivery) << "granted within 10 s";
    EXPECT_FALSE(offers().superDeliveryPanel->activeSelf());
    // Counted from the frame in which the loop above saw the grant. Two orders are still carried,
    // so only the interval can be holding the button back.
    Run(179.0f);
    EXPECT_NEAR(X(offers().superDeliveryAdBtn), kHiddenX, 1e-3f);
    // 179 + 1.6 = 180.6 s, which leaves 0.6 s after the interval for the slide in.
    Run(1.6f);
    EXPECT_NEAR(X(offers().superDeliveryAdBtn), kShownX, 1e-3f) << "two orders still carried after 180 s";
}

// Three restaurants or fewer refill from the first; more refill from the newest district back.
// Either way no refill goes past three carried orders.
TEST_F(Offers, AutoRefillFillsUpToThreeOrdersFromTheRightEndOfTheRestaurantList) {
    struct Case {
        size_t restaurants;
        std::vector<FoodType> expected;  // after one carried Ramen order
    };
    const Case cases[] = {
        {3, {FoodType::Ramen, FoodType::HotDog, FoodType::Coffee}},
        {5, {FoodType::Ramen, FoodType::Pizza, FoodType::Burger}},
    };
    // The sixth restaurant is in neither list of the cases, so the order carried at the start
    // never matches one the refill would add. The assertion below pins that its food is Ramen.
    const FactoryHandler& ramen = *Restaurants(6).back();
    ASSERT_EQ(ramen._foodType, FoodType::Ramen);
    AdsAlwaysReady();
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.restaurants) + " restaurants";
        // Called here with no party open, just to clear what the previous case left; the refill
        // would otherwise find three orders and add nothing.
        ui().PartyOrderAdShowSuccess();  // empties the carried orders
        Restaurants(6).back()->CreateFood(false);
        // Replaces the list the refill draws from, which is how a case chooses the number of
        // restaurants without buying districts.
        world().allUnlockBlockRestaurants = Restaurants(c.restaurants);
        // The grant of the previous case hid the button, and the press needs it active.
        offers().btnAutoRefillAd->SetActive(true);
        ASSERT_TRUE(Press("AutoRefillAdHomeClick")) << what;
        ASSERT_TRUE(Press("AutoRefillAdBtnClick")) << what;
        AdPlays();
        EXPECT_FALSE(ads().rewardedAutorefill) << what << ": granted";
        // With 3 restaurants the refill goes from index 0 up, adding HotDog then Coffee; with 5 it
        // goes from index 4 down, adding Pizza then Burger. Both stop at three orders with the
        // Ramen counted.
        EXPECT_EQ(Carried(), c.expected) << what;
        EXPECT_FALSE(offers().autoRefillPanel->activeSelf()) << what;
        EXPECT_FALSE(offers().btnAutoRefillAd->activeSelf()) << what;
    }

    // Goes on from the last case, whose three orders are still carried, so the limit is already
    // reached.
    ads().rewardedAutorefill = false;
    offers().btnAutoRefillAd->SetActive(true);
    ASSERT_TRUE(Press("AutoRefillAdHomeClick"));
    ASSERT_TRUE(Press("AutoRefillAdBtnClick"));
    EXPECT_FALSE(ads().rewardedAutorefill) << "three orders carried: refused";
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), "You can pick max 3 type of food!");
    // Calls the grant without the button, as if orders had been picked up between the press and
    // the end of the ad. It must check the limit itself or a fourth order would be carried.
    ui().AutoRefillRewardSuccess();
    EXPECT_EQ(Carried().size(), 3u) << "the grant checks again";
    EXPECT_TRUE(offers().btnAutoRefillAd->activeSelf()) << "and leaves the button";
}

// Two carried orders are not "more than two": the press plays the ad and its grant tops the
// orders up to three.
TEST_F(Offers, AutoRefillWithTwoOrdersCarriedFillsTheThird) {
    Run(2.0f);  // the ad network is up and has its first ad loaded
    Restaurants(6).back()->CreateFood(false);
    Restaurants(5).back()->CreateFood(false);
    ASSERT_EQ(Carried(), (std::vector<FoodType>{FoodType::Ramen, FoodType::Pizza}));
    // Neither carried type is among the first three restaurants, so the one free place goes to the
    // first of them, HotDog.
    world().allUnlockBlockRestaurants = Restaurants(3);
    offers().btnAutoRefillAd->SetActive(true);
    ASSERT_TRUE(Press("AutoRefillAdHomeClick"));
    ASSERT_TRUE(Press("AutoRefillAdBtnClick"));
    ASSERT_TRUE(ads().rewardedAutorefill) << "the ad is asked for";
    // The network is in its default mode here, so the ad takes real play time. The limit of 600
    // frames, 10 s, turns a grant that never comes into a failure instead of a hang.
    for (int frame = 0; frame < 600 && ads().rewardedAutorefill; ++frame) Run(kFrame);
    ASSERT_FALSE(ads().rewardedAutorefill) << "granted within 10 s";
    EXPECT_EQ(Carried(), (std::vector<FoodType>{FoodType::Ramen, FoodType::Pizza, FoodType::HotDog}));
    EXPECT_FALSE(offers().btnAutoRefillAd->activeSelf()) << "taken: the offer goes for its time";
}

TEST_F(Offers, TheRefillButtonReturnsWhenItsTimeRunsOut) {
    world().allUnlockBlockRestaurants = Restaurants(1);
    ui().AutoRefillRewardSuccess();
    ASSERT_FALSE(offers().btnAutoRefillAd->activeSelf());
    // Moves the button off by hand, so that the last check can pass only if the return also slides
    // it in and not merely reactivates it.
    offers().btnAutoRefillAd->GetComponent<RectTransform>()->anchoredPosition.x = kHiddenX;
    Run(offers().totalTimeForAutoRefill - 0.5f);
    EXPECT_FALSE(offers().btnAutoRefillAd->activeSelf());
    // Ends 0.6 s past the refill time, which leaves room for the slide.
    Run(1.1f);
    EXPECT_TRUE(offers().btnAutoRefillAd->activeSelf());
    EXPECT_NEAR(offers().btnAutoRefillAd->GetComponent<RectTransform>()->anchoredPosition.x, kShownX, 1e-3f);
}

TEST_F(Offers, APartyOrderDuringTheBoostPaysDoubleForAllCarriedFoodAndEndsTheParty) {
    const std::vector<Ref<FactoryHandler>> r = Restaurants(3);
    for (const Ref<FactoryHandler>& restaurant : r) restaurant->CreateFood(false);
    // The expected pay is summed from the price and tip tables, per type and times the count of
    // each order, before the grant empties the list.
    long long cash = 0, tips = 0;
    for (const Ref<FoodItem>& order : ui().allCreatedFoods) {
        cash += world().allFoodPrise[FoodIndex(order->type)] * order->foodCount;
        tips += world().allFoodTip[FoodIndex(order->type)] * order->foodCount;
    }
    // Without this, a price table of zeros would let the doubled sum pass as 2 x 0.
    ASSERT_GT(cash, 0);
    std::vector<GameObject*> entries;
    // Collected now because the grant clears allCreatedFoods, after which the list items could no
    // longer be reached through it.
    for (const Ref<FoodItem>& order : ui().allCreatedFoods) entries.push_back(&order->gameObject());
    ASSERT_EQ(entries.size(), 3u);
    Customer& party = Special("Party", false);
    BlockHandler& block = firstBlock();
    // Puts the block in the state of a running party, flags set and timer above zero, so the
    // checks after the grant prove that it resets them.
    block.isPartyCustomerCreated = block.canCreatePartyCustomer = true;
    block.partyCustomerDummyTime = 5.0f;
    ui().currentPartyOrderCustomer = Ref<Customer>(party);
    ui().PartyOrderOpenBanner();
    // A remaining boost time above zero is what makes the grants pay double.
    ui().dummyTime2XCoin = 10.0f;
    const int cashBefore = data().Cash, tipBefore = data().Tip;

    ui().PartyOrderAdShowSuccess();
    EXPECT_FALSE(ui().partyOrderAdPanel->activeSelf());
    EXPECT_EQ(data().Cash, cashBefore + 2 * cash);
    EXPECT_EQ(data().Tip, tipBefore + 2 * tips);
    EXPECT_TRUE(ui().allCreatedFoods.empty());
    for (const Ref<StackHandler>& stack : PlayerHandler::Instance->allStacks)
        EXPECT_TRUE(stack->allBoxes.empty()) << "every body's stack, not only the one shown";
    EXPECT_TRUE(party.cashParticle->activeSelf());
    EXPECT_FALSE(party.timerUi->activeSelf());
    for (const Ref<GameObject>& c : block.allCreatedCustomers) EXPECT_NE(c.get(), &party.gameObject());
    EXPECT_FALSE(block.isPartyCustomerCreated || block.canCreatePartyCustomer);
    EXPECT_FLOAT_EQ(block.partyCustomerDummyTime, 0.0f);
    // Made before another frame runs, while the objects still exist. A Ref turns false once its
    // object is destroyed, which a raw pointer could not tell.
    std::vector<Ref<GameObject>> elements(entries.begin(), entries.end());
    Ref<GameObject> left(party.gameObject());
    Run(2.1f);
    EXPECT_FALSE(left) << "gone 2 s later";
    for (const Ref<GameObject>& element : elements) EXPECT_FALSE(element) << "the orders' list items";

    // The boost is still running, so a payment of nothing here comes from the empty order list and
    // not from a lost multiplier.
    const int after = data().Cash;
    ui().PartyOrderAdShowSuccess();
    EXPECT_EQ(data().Cash, after) << "nothing carried: nothing paid";
}

TEST_F(Offers, AVipInvestorDuringTheBoostPaysDoubleItsRewardAndCannotBeTouchedAgain) {
    for (const bool boost : {false, true}) {
        Customer& vip = Special("Vip", true);
        // This frame must come before the reward is set below; otherwise the customer's own start
        // would overwrite the 300 with its random draw.
        Run(kFrame);  // its reward is drawn when it starts
        vip.randomRewardInt = 300;
        ui().currentVipCustomer = Ref<Customer>(vip);
        ui().VipOpenBanner();
        ui().dummyTime2XCoin = boost ? 10.0f : 0.0f;
        const int cash = data().Cash, tip = data().Tip;
        ui().VIPInvestorAdShowSuccess();
        // 300 without the boost, 2 x 300 = 600 with it. Investors pay cash alone, so the tip total
        // must not move in either case.
        EXPECT_EQ(data().Cash, cash + (boost ? 600 : 300)) << boost;
        EXPECT_EQ(data().Tip, tip);
        EXPECT_FALSE(ui().vipAdPanel->activeSelf());
        // The customer stays for 2 s after being paid. With its collider off, the player cannot
        // trigger it again in that time.
        EXPECT_FALSE(vip.gameObject().GetComponent<SphereCollider>()->enabled());
        Ref<GameObject> left(vip.gameObject());
        Run(2.1f);
        EXPECT_FALSE(left);
    }
    const int cash = data().Cash;
    ui().VIPInvestorAdShowSuccess();
    EXPECT_EQ(data().Cash, cash) << "no investor: nothing paid";
}

// An open banner is not paid by an ad watched for another offer: its flag waits for its own button.
TEST_F(Offers, AnAdWatchedWhileABannerIsOpenPaysOnlyTheOfferThatStartedIt) {
    Customer& vip = Special("Vip", true);
    Run(kFrame);
    ui().currentVipCustomer = Ref<Customer>(vip);
    ui().VipOpenBanner();
    // Opening the banner must not arm the investor's flag, because the grant step pays each flag
    // that is set, whichever ad was watched.
    EXPECT_FALSE(ads().rewardedVipsInvestor);
    AdsAlwaysReady();
    ASSERT_TRUE(Press("GamePlay2XCoinsClick"));
    const int cash = data().Cash;
    ASSERT_TRUE(Press("WatchAdFor2XCoins"));
    AdPlays();
    EXPECT_GT(ui().dummyTime2XCoin, 0.0f);
    EXPECT_EQ(data().Cash, cash) << "the investor was not watched for";
    EXPECT_TRUE(ui().vipAdPanel->activeSelf());
    ASSERT_TRUE(Press("VipShowAds"));
    AdPlays();
    // The coin boost won a few frames earlier is still counting, so the investor's reward is
    // doubled; a draw of 200 would pay 400.
    EXPECT_EQ(data().Cash, cash + 2 * vip.randomRewardInt) << "its own ad, during the boost";
}

TEST_F(Offers, ThePartyOrderWithoutAnAdPaysAThousandAndEndsThePartyAsTheGrantDoes) {
    Restaurants(1).front()->CreateFood(false);
    Customer& party = Special("Party", false);
    BlockHandler& block = firstBlock();
    block.isPartyCustomerCreated = block.canCreatePartyCustomer = true;
    block.partyCustomerDummyTime = 5.0f;
    ui().currentPartyOrderCustomer = Ref<Customer>(party);
    // Starts the camera focus on the party, so that finding isDummyFocus false afterwards shows it
    // was released.
    CameraFollower::Inst->StartTiltCamera(Ref<Transform>(party.transform()));
    ui().PartyOrderOpenBanner();
    const int cash = data().Cash;

    ui().PartyOrderAdSuccessMethod();
    // A flat 1000 whatever is carried, unlike the grant, which pays by the price of the food. The
    // clean-up of orders, stacks, banner and block is the same.
    EXPECT_EQ(data().Cash, cash + 1000);
    EXPECT_TRUE(ui().allCreatedFoods.empty());
    for (const Ref<StackHandler>& stack : PlayerHandler::Instance->allStacks)
        EXPECT_TRUE(stack->allBoxes.empty());
    EXPECT_FALSE(ads().rewardedPartysOrder);
    EXPECT_FALSE(CameraFollower::Inst->isDummyFocus);
    EXPECT_FALSE(ui().partyOrderAdPanel->activeSelf());
    EXPECT_FALSE(block.isPartyCustomerCreated || block.canCreatePartyCustomer);
    EXPECT_FLOAT_EQ(block.partyCustomerDummyTime, 0.0f);
    Ref<GameObject> left(party.gameObject());
    Run(2.1f);
    EXPECT_FALSE(left);
}

TEST_F(Offers, TheShopShowsTheTotalsAndItsAdPays500WithOrWithoutTheShopOpen) {
    // Known totals make the texts and sums exact: 120 + 500 = 620 after the ad, and 1120 after the
    // second grant.
    data().Cash = 120;
    data().Tip = 7;
    ui().gameplayShopScreen->SetActive(true);
    ASSERT_TRUE(Press("ShopButtonClick"));
    EXPECT_TRUE(offers().shopScreen->activeSelf());
    EXPECT_EQ(offers().totalCashTextShopScreen->text, "120");
    EXPECT_EQ(offers().totalTipTextShopScreen->text, "7");
    AdsAlwaysReady();
    ASSERT_TRUE(Press("ShowAdsForCoin"));
    AdPlays();
    EXPECT_EQ(data().Cash, 620);
    ASSERT_TRUE(Press("ShopButtonBackClick"));
    EXPECT_FALSE(offers().shopScreen->activeSelf());
    EXPECT_TRUE(city.scene.FindObjectsOfType<ShopOffers>().empty());
    // A static call, made when the scene holds no ShopOffers object, so the grant must reach the
    // cash without one.
    ShopOffers::RewardSuccessForAdCoins();
    EXPECT_EQ(data().Cash, 1120) << "the grant needs no shop";
    Run(3.0f);
    // The shop screen is closed here, yet its counter must be written too, or it would show the
    // old total when next opened.
    ui().UpdateCoinText();
    EXPECT_EQ(offers().totalCashTextShopScreen->text, "1120") << "written with the other counters";
    EXPECT_EQ(data().Tip, 7);
}

}  // namespace
