// The ad service against a scripted ad network: start-up and banner timing, the grant step, and
// how it asks for rewarded ads after failures, closings and display errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "platform/AdNetwork.h"
#include "platform/AttributionSdk.h"
#include "platform/BuildSettings.h"
#include "rewards/AdManager.h"
#include "world/CityTestScene.h"
#include "world/GameSceneBuilder.h"

namespace {

// Game time advances in these steps, so a delay can end up to about 0.017 s late.
constexpr float kFrame = 1.0f / 60.0f;

// An ad network the test drives by hand: it records what it is asked and reports what the test
// tells it to.
class ScriptedAdNetwork : public AdNetwork {
public:
    std::string key;
    // The first two record calls made by the service. `ready` is set by the tests to say that an
    // ad can be shown.
    bool initializeAsked = false, bannerShown = false, ready = false;
    std::vector<double> loadsAt;  // game time of each load request
    int shows = 0;
    // The service's callbacks, kept so that a test can call them and play the network's part.
    RewardedAdEvents events;
    std::function<void()> onInitialized;

    void SetSdkKey(const std::string& k) override { key = k; }
    void SubscribeInitialized(std::function<void()> f) override { onInitialized = std::move(f); }
    // Just notes the request. Start-up counts as finished when a test calls onInitialized, which
    // lets it choose the delay.
    void InitializeSdk() override { initializeAsked = true; }
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerBackgroundColor(const std::string&, glm::vec4) override {}
    void ShowBanner(const std::string&) override { bannerShown = true; }
    void SubscribeRewarded(RewardedAdEvents e) override { events = std::move(e); }
    // Records the request and answers nothing; the test reports loaded or loadFailed itself when
    // it wants an outcome.
    void LoadRewardedAd(const std::string&) override { loadsAt.push_back(scene().preciseTime()); }
    [[nodiscard]] bool IsRewardedAdReady(const std::string&) const override { return ready; }
    // Showing uses up the ad. No event follows by itself, so the test decides whether a reward, a
    // closing or a display error comes next.
    void ShowRewardedAd(const std::string&) override {
        ++shows;
        ready = false;
    }
};

// Builds the game scene around the scripted network, with preferences held in memory so that
// nothing saved carries over between tests. Time moves only through Run, which makes the delays
// exact to a frame.
struct Ads : ::testing::Test {
    std::unique_ptr<Preferences> prefs = Preferences::OpenInMemory();
    BuildSettings settings{.adSdkKey = "key",
                           .bannerAdUnit = "banner",
                           .rewardedAdUnit = "rewarded",
                           .attributionApiKey = "api",
                           .analyticsGameKey = "",
                           .analyticsSecretKey = "",
                           .socialAppId = "",
                           .storeType = "local",
                           .storeUrl = "",
                           .privacyPolicyUrl = ""};
    AttributionSdk attribution;
    Scene scene;
    FrameLoop loop{scene};
    ScriptedAdNetwork* network = nullptr;

    void SetUp() override {
        scene.Provide<Preferences>(prefs.get());
        scene.Provide<BuildSettings>(&settings);
        scene.Provide<AttributionSdk>(&attribution);
        // The services and the network are in place before the game scene is built, so the ad
        // service can find them when it starts. The single frame at the end gives it that start,
        // which the tests rely on.
        network = &scene.CreateObject("AdNetwork").AddComponent<ScriptedAdNetwork>();
        BuildGameScene(scene);  // the courier and the ad service
        Run(kFrame);
    }
    void Run(float seconds) { loop.RunFor(seconds, kFrame); }
    AdManager& ads() { return *AdManager::instance; }
    PlayerHandler& player() { return *PlayerHandler::Instance; }
    // Reports start-up as finished and lets one frame pass. The service must have subscribed by
    // then, since calling an empty std::function throws.
    void Initialized() {
        network->onInitialized();
        Run(kFrame);
    }
};

TEST_F(Ads, StartsTheNetworkAndShowsTheBannerFiveSecondsAfterItIsUpNotAfterStart) {
    EXPECT_TRUE(network->initializeAsked);
    EXPECT_EQ(network->key, "key");
    EXPECT_TRUE(network->loadsAt.empty()) << "no rewarded ad is asked for before start-up";
    Run(3.0f);  // a network that takes 3 s to come up
    LogCapture log;
    Initialized();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Ads are Initialized.."));
    EXPECT_EQ(network->loadsAt.size(), 1u) << "the first rewarded ad is asked for at once";
    // Total time is now about 7.9 s since the start but 4.9 s since start-up finished. A timer
    // counted from the start would already have shown the banner; the 0.2 s that follow cross the
    // 5 s mark.
    Run(4.9f);
    EXPECT_FALSE(network->bannerShown) << "8 s after start but under 5 s after start-up";
    EXPECT_EQ(attribution.eventsSent(), 0);
    Run(0.2f);
    EXPECT_TRUE(network->bannerShown);
    EXPECT_EQ(attribution.eventsSent(), 1) << "the banner's impression";
}

TEST_F(Ads, ARequestWithNoAdReadyLowersItsFlagAndTheNextAdPaysOnlyItsOwnOffer) {
    Initialized();
    ads().rewardedSpeedUp = true;
    ads().ShowRewardBasedVideo();
    EXPECT_EQ(network->shows, 0);
    EXPECT_EQ(network->loadsAt.size(), 1u) << "no extra load for a request that found nothing";
    EXPECT_EQ(attribution.eventsSent(), 0) << "nothing shown, nothing reported";
    EXPECT_FALSE(ads().rewardedSpeedUp) << "nothing is left armed for whatever ad comes next";
    Run(1.0f);

    // The next ad is watched for another offer: only that one is paid.
    network->ready = true;
    ads().rewardedCoin = true;
    const int cash = DataHandler::Instance->Cash;
    ads().ShowRewardBasedVideo();
    EXPECT_EQ(network->shows, 1);
    EXPECT_EQ(attribution.eventsSent(), 1) << "the rewarded impression, sent when shown";
    network->events.rewardReceived("rewarded");
    EXPECT_TRUE(ads().rewardedCoin) << "the report only notes the reward";
    Run(kFrame);
    EXPECT_EQ(DataHandler::Instance->Cash, cash + 500);
    EXPECT_FALSE(player().isSpeedUp);
    EXPECT_FALSE(ads().rewardedCoin);
    EXPECT_FALSE(ads().giveRewardPending());
}

// One ad asked for with several flags raised (the protocol allows it, though no button does it)
// pays every one of them in one frame step.
TEST_F(Ads, EveryFlagRaisedForTheAdThatPaysIsGrantedAndClearedInOneFrameStep) {
    Initialized();
    bool AdManager::*const flags[] = {&AdManager::rewardedClaim2x,     &AdManager::rewardedSuperDelivery,
                                      &AdManager::rewardedPartysOrder, &AdManager::rewardedVipsInvestor,
                                      &AdManager::rewardedSpeedUp,     &AdManager::rewardedOffline2X,
                                      &AdManager::rewardedAutorefill,  &AdManager::rewardedCoin};
    for (auto flag : flags) ads().*flag = true;
    network->ready = true;
    ads().ShowRewardBasedVideo();
    network->events.rewardReceived("rewarded");
    Run(kFrame);
    for (auto flag : flags) EXPECT_FALSE(ads().*flag);
    EXPECT_TRUE(player().isSpeedUp);
}

TEST_F(Ads, TwoRewardsBeforeOneFrameStepGrantOnce) {
    Initialized();
    ads().rewardedSpeedUp = true;
    network->ready = true;
    ads().ShowRewardBasedVideo();
    network->events.rewardReceived("rewarded");
    network->events.rewardReceived("rewarded");
    Run(kFrame);
    EXPECT_TRUE(player().isSpeedUp);
    // A flag set afterwards waits for an ad of its own.
    ads().rewardedCoin = true;
    network->events.rewardReceived("rewarded");
    Run(kFrame);
    EXPECT_TRUE(ads().rewardedCoin);
}

// A reward that comes while no ad of the service's is on screen pays nothing, and a second request
// while one plays is refused without disturbing the first.
TEST_F(Ads, OnlyTheAdOnScreenPaysAndOnlyForItsOwnRequest) {
    Initialized();
    network->events.rewardReceived("rewarded");
    ads().rewardedCoin = true;
    Run(kFrame);
    EXPECT_TRUE(ads().rewardedCoin) << "no ad was shown for it";
    network->ready = true;
    ads().ShowRewardBasedVideo();
    ads().rewardedSpeedUp = true;
    network->ready = true;
    ads().ShowRewardBasedVideo();
    EXPECT_EQ(network->shows, 1) << "one ad at a time";
    EXPECT_FALSE(ads().rewardedSpeedUp) << "the refused request lowers its own flag";
    EXPECT_TRUE(ads().rewardedCoin);
    const int cash = DataHandler::Instance->Cash;
    network->events.rewardReceived("rewarded");
    network->events.hidden("rewarded");
    Run(kFrame);
    EXPECT_EQ(DataHandler::Instance->Cash, cash + 500);
    EXPECT_FALSE(player().isSpeedUp);
}

TEST_F(Ads, AnAdClosedBeforeItsRewardGrantsNothingLowersItsFlagAndAsksForTheNext) {
    Initialized();
    network->events.loaded("rewarded");
    network->ready = true;
    ads().rewardedSpeedUp = true;
    ads().ShowRewardBasedVideo();
    LogCapture log;
    network->events.hidden("rewarded");
    Run(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded ad dismissed"));
    EXPECT_FALSE(ads().rewardedSpeedUp) << "the next ad is not paid for this one";
    EXPECT_FALSE(player().isSpeedUp);
    EXPECT_EQ(network->loadsAt.size(), 2u) << "the closing asks for the next ad";
    network->events.displayFailed("rewarded", AdErrorCode::AdNotReady);
    ads().rewardedSpeedUp = true;
    network->ready = true;
    ads().ShowRewardBasedVideo();
    network->events.displayFailed("rewarded", AdErrorCode::NetworkError);
    Run(kFrame);
    EXPECT_FALSE(ads().rewardedSpeedUp) << "an ad that failed to show lowers its flag too";
}

TEST_F(Ads, FailedLoadsAreRetriedAfterADoublingDelayThatASuccessResets) {
    Initialized();
    // Each failure is answered by one load after the delay: 1, 2, 4 ... 64, then 64 again.
    const std::vector<double> waits{1, 2, 4, 8, 16, 32, 64, 64};
    for (double wait : waits) {
        const size_t asked = network->loadsAt.size();
        const double failedAt = scene.preciseTime();
        // The wait is counted from this report. Running to 0.1 s before its end must bring no
        // load, and 0.2 s more must bring exactly one. That load is the one the next round reports
        // as failed, so the delay keeps doubling up to its limit of 64.
        network->events.loadFailed("rewarded", AdErrorCode::NetworkError);
        Run(static_cast<float>(wait) - 0.1f);
        EXPECT_EQ(network->loadsAt.size(), asked) << "too early after a wait of " << wait;
        Run(0.2f);
        ASSERT_EQ(network->loadsAt.size(), asked + 1) << "wait " << wait;
        EXPECT_NEAR(network->loadsAt.back() - failedAt, wait, 0.05);
    }
    // The success clears the count of failures. Closing the ad then asks for another load, and
    // that one fails in the next line. Had the delay stayed at 64 s, no retry would come within
    // 1.1 s and the last load would still be the one from the closing.
    network->events.loaded("rewarded");
    network->events.hidden("rewarded");  // the ad is used; the next load comes at once
    network->events.loadFailed("rewarded", AdErrorCode::NoFill);
    const double failedAt = scene.preciseTime();
    Run(1.1f);
    EXPECT_NEAR(network->loadsAt.back() - failedAt, 1.0, 0.05) << "back to 1 s after a success";
}

TEST_F(Ads, AtMostOneLoadIsOutstanding) {
    Initialized();
    network->events.loaded("rewarded");
    network->ready = true;
    ads().ShowRewardBasedVideo();
    const size_t asked = network->loadsAt.size();
    LogCapture log;
    // The failed display already asks for a new ad, so the closing right after it finds a load
    // outstanding and must not ask again.
    network->events.displayFailed("rewarded", AdErrorCode::AlreadyShowing);
    network->events.hidden("rewarded");
    Run(0.5f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Rewarded ad failed to display with error code: AlreadyShowing"));
    EXPECT_EQ(network->loadsAt.size(), asked + 1) << "display failed, then hidden: one load";

    // A closing while a failed load waits for its retry does not jump the wait either.
    network->events.loadFailed("rewarded", AdErrorCode::NetworkError);
    network->events.hidden("rewarded");
    Run(0.5f);
    EXPECT_EQ(network->loadsAt.size(), asked + 1);
    Run(0.6f);
    EXPECT_EQ(network->loadsAt.size(), asked + 2);
}

TEST(AdService, ASecondServiceRemovesItsOwnObject) {
    Scene scene;
    FrameLoop loop{scene};
    scene.CreateObject("First").AddComponent<AdManager>();
    auto& second = scene.CreateObject("Second").AddComponent<AdManager>();
    // The handle is taken before the frame because the object is gone afterwards, and a Ref to a
    // destroyed object tests false where a plain reference would dangle.
    const Ref<GameObject> secondObject(second.gameObject());
    loop.RunFrame(kFrame);
    EXPECT_FALSE(secondObject);
    // The first service has to remain the instance after the second one is removed.
    ASSERT_TRUE(AdManager::instance);
    EXPECT_EQ(AdManager::instance->gameObject().name, "First");
}

// Two real offers on the fixture city. A VIP banner open while the double-coins ad is watched is not
// paid by it: that ad was started by the double-coins button alone. The investor's own ad, watched
// during the boost, pays double. And one ad asked for with both flags raised pays both in one step
// in table order: the boost first, so the investor after it pays double.
TEST(AdGrants, AnAdPaysTheOffersItWasStartedForInTableOrder) {
    CityTest::CityScene city;
    auto& network = city.scene.CreateObject("AdNetwork").AddComponent<ScriptedAdNetwork>();
    const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    city.Run(kFrame);
    AdManager& ads = *AdManager::instance;
    ASSERT_EQ(ads.network.get(), &network) << "the scripted network is the one the service uses";
    network.onInitialized();
    city.Run(kFrame);

    UIManager& ui = *UIManager::Instance;
    const auto investor = [&city, &ui] {
        GameObject& figure = city.scene.CreateObject("Vip");
        figure.AddComponent<SphereCollider>().isTrigger = true;
        auto& vip = figure.AddComponent<Customer>();
        vip.isVipCustomer = true;
        vip._currentBlock = GameManager::Instance->allUnlockBlocks.front();
        vip.cashParticle = Ref<GameObject>(city.scene.CreateObject("CashParticle", &figure.transform()));
        vip.timerUi = Ref<GameObject>(city.scene.CreateObject("Timer", &figure.transform()));
        city.Run(kFrame);  // its reward is drawn when it starts
        vip.randomRewardInt = 300;
        ui.currentVipCustomer = Ref<Customer>(vip);
    };
    const auto paid = [&network, &city] {
        network.events.rewardReceived("rewarded");
        network.events.hidden("rewarded");
        city.Run(kFrame);
    };

    investor();
    ui.VipOpenBanner();
    network.ready = true;
    ui.WatchAdFor2XCoins();
    ASSERT_EQ(network.shows, 1);
    int cash = DataHandler::Instance->Cash;
    paid();
    EXPECT_GT(ui.dummyTime2XCoin, 0.0f) << "the boost started";
    EXPECT_EQ(DataHandler::Instance->Cash, cash) << "the investor was not watched for";
    EXPECT_TRUE(ui.vipAdPanel->activeSelf()) << "its banner waits for its own buttons";
    network.ready = true;
    ui.VipShowAds();
    paid();
    EXPECT_EQ(DataHandler::Instance->Cash, cash + 600) << "the investor's own ad, during the boost";
    EXPECT_FALSE(ui.vipAdPanel->activeSelf());

    ui.dummyTime2XCoin = 0.0f;
    investor();
    ads.rewardedClaim2x = ads.rewardedVipsInvestor = true;
    network.ready = true;
    ads.ShowRewardBasedVideo();
    cash = DataHandler::Instance->Cash;
    paid();
    EXPECT_GT(ui.dummyTime2XCoin, 0.0f);
    EXPECT_EQ(DataHandler::Instance->Cash, cash + 600) << "the investor paid after the boost began";
    EXPECT_FALSE(ads.rewardedClaim2x || ads.rewardedVipsInvestor);
}

}  // namespace
