// A rewarded ad from request to grant on the fixture city, through the local ad network in each
// of its behaviours, with the speed-up ride as the offer being paid.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/WallClock.h"
#include "rewards/AdManager.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/CityTestScene.h"

namespace {

// Every test loads the fixture city in one ad mode, raises the speed-up flag, asks for the
// rewarded ad and then steps the loop to see whether the ride starts. Load has to come first: it
// provides the mode and the settings, then runs until an ad can be ready. What the tests compare
// is the ride, the advert card and the flag, which stays raised when an ad ends unpaid.
constexpr float kFrame = 1.0f / 60.0f;

struct Flow : ::testing::Test {
    CityTest::CityScene city;
    AdsMode mode = AdsMode::Normal;
    BuildSettings settings{};
    std::optional<double> capSeconds;  // in place of the shipped cap

    // `settle`: game seconds run after the load; by default the network is up and its first ad loaded.
    void Load(AdsMode chosen,
              double settle = LocalAdNetwork::kStartSeconds + LocalAdNetwork::kLoadSeconds + 0.2) {
        mode = chosen;
        city.scene.Provide<AdsMode>(&mode);
        std::string problem;
        const std::optional<BuildSettings> shipped =
            BuildSettings::Load(CityTest::Assets() / "build-settings.json", &problem);
        ASSERT_TRUE(shipped) << problem;
        settings = *shipped;
        if (capSeconds) settings.rewardedAdCapSeconds = *capSeconds;
        city.scene.Provide<BuildSettings>(&settings);
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        Run(settle);
    }
    void Run(double seconds) { city.runtime.loop().RunFor(static_cast<float>(seconds), kFrame); }
    [[nodiscard]] double AdSeconds() const { return settings.rewardedAdSeconds; }
    AdManager& ads() { return *AdManager::instance; }
    LocalAdNetwork& network() { return *city.scene.FindObjectsOfType<LocalAdNetwork>().front(); }
    bool riding() { return PlayerHandler::Instance->isSpeedUp; }
    // What an offer's watch button does.
    void Watch() {
        ads().rewardedSpeedUp = true;
        ads().ShowRewardBasedVideo();
    }
};

TEST_F(Flow, InstantPaysAtOnceWithoutACard) {
    Load(AdsMode::Instant);
    Watch();
    EXPECT_FALSE(network().advertCard->activeSelf());
    // Three frames are 0.05 s, enough for a grant that comes in a later frame step but not for a
    // countdown.
    Run(3 * kFrame);
    EXPECT_TRUE(riding());
    EXPECT_FALSE(ads().rewardedSpeedUp);
}

TEST_F(Flow, NormalPaysWhenTheCountdownEndsAndTheCardCloses) {
    Load(AdsMode::Normal);
    Watch();
    EXPECT_TRUE(network().advertCard->activeInHierarchy());
    Run(AdSeconds() - 0.1);
    EXPECT_FALSE(riding()) << "not before the end";
    Run(0.2);
    EXPECT_TRUE(riding());
    EXPECT_FALSE(network().advertCard->activeSelf());
    // The next ad is asked for at once, but the network has no fill for it until the cap is over;
    // the service's next retry, at most a minute on, then finds one.
    Run(settings.rewardedAdCapSeconds - AdSeconds() - 1.0);
    EXPECT_FALSE(network().IsRewardedAdReady(settings.rewardedAdUnit));
    Run(1.0 + AdManager::kMaxRetryDelay + LocalAdNetwork::kLoadSeconds + 0.2);
    EXPECT_TRUE(network().IsRewardedAdReady(settings.rewardedAdUnit));
}

TEST_F(Flow, TheCloseButtonEndsTheAdUnpaidAndLowersTheFlag) {
    Load(AdsMode::Normal);
    Watch();
    Run(2.0);
    ASSERT_TRUE(city.scene.Service<UiEventSystem>()->ClickByName("CloseAdvert"));
    Run(AdSeconds());
    EXPECT_FALSE(riding());
    EXPECT_FALSE(network().advertCard->activeSelf());
    EXPECT_FALSE(ads().rewardedSpeedUp) << "the next ad is not paid for this one";
}

// Runs one test body for the modes that must all end the same way: no ride, no card and the flag
// still raised.
struct Unpaid : Flow, ::testing::WithParamInterface<AdsMode> {};

TEST_P(Unpaid, NothingWaitsAndTheFlagComesDown) {
    Load(GetParam());
    Watch();
    Run(10.0);
    EXPECT_FALSE(riding());
    EXPECT_FALSE(network().advertCard->activeSelf());
    EXPECT_FALSE(ads().rewardedSpeedUp);
}

// How the first ad of a run came to nothing, as a player meets it.
struct Unwatched {
    const char* how;
    AdsMode mode;
    double settle;     // seconds from the load to the first press
    bool closeEarly;   // the card's close button, two seconds into the ad
    AdsMode thenMode;  // the network as the second ad is watched
};

const Unwatched kUnwatched[] = {
    {"ClosedEarly", AdsMode::Normal, 2.5, true, AdsMode::Normal},
    {"BeforeAnyAdLoaded", AdsMode::Normal, 0.1, false, AdsMode::Normal},
    {"Skipped", AdsMode::Skip, 2.5, false, AdsMode::Normal},
    {"NeverReady", AdsMode::Never, 2.5, false, AdsMode::Instant},
    {"Failing", AdsMode::Fail, 2.5, false, AdsMode::Instant},
};

// Two offers, one after the other: the first ad comes to nothing, the second is watched to its
// end. Each ad pays only the offer whose button started it.
struct OneAdOneOffer : Flow, ::testing::WithParamInterface<Unwatched> {
    // Two ads in a row: which offer each pays is the question here, not how often ads come.
    OneAdOneOffer() { capSeconds = 0.0; }
    void Press(const char* name) {
        ASSERT_TRUE(city.scene.Service<UiEventSystem>()->ClickByName(name)) << name;
        Run(0.5);
    }
    void FirstAdComesToNothing(const char* watchButton) {
        const Unwatched& u = GetParam();
        Press(watchButton);
        if (u.closeEarly) {
            Run(1.5);
            Press("CloseAdvert");
        }
        Run(AdSeconds() + 1.0);
        network().mode = u.thenMode;
        Run(LocalAdNetwork::kLoadSeconds + 0.5);
    }
    void WatchToTheEnd(const char* watchButton) {
        Press(watchButton);
        Run(AdSeconds() + 1.0);
    }
    UIManager& ui() { return *UIManager::Instance; }
    int cash() { return DataHandler::Instance->Cash; }
    int tip() { return DataHandler::Instance->Tip; }
};

TEST_P(OneAdOneOffer, TheShopCoinsAreNotPaidByTheNextDoubleCoinsAd) {
    Load(GetParam().mode, GetParam().settle);
    ui().gameplayShopScreen->SetActive(true);
    Press("ShopButtonClick");
    const int before = cash();
    FirstAdComesToNothing("ShowAdsForCoin");
    EXPECT_EQ(cash(), before) << "the coin ad was not watched";
    Press("ShopButtonBackClick");
    ui().gameplayAdScreen->SetActive(true);  // as once district 2 is bought
    Press("GamePlay2XCoinsClick");
    WatchToTheEnd("WatchAdFor2XCoins");
    EXPECT_GT(ui().dummyTime2XCoin, 0.0f) << "the double coins were watched for";
    EXPECT_EQ(cash(), before) << "the 500 coins were not";
}

TEST_P(OneAdOneOffer, TheOfflineDoubleIsNotPaidByTheNextShopCoinAd) {
    using namespace std::chrono;
    const WallClock::TimePoint now = sys_days{year{2026} / December / 23} + hours{9};
    city.prefs->SetInt("playTime", OfflineIncomeHandler::kMinPlaySeconds);
    city.prefs->SetString("GameQuitTime", WallClock::Format(now - hours{2}));
    city.runtime.clock().Set(now);
    Load(GetParam().mode, GetParam().settle);
    OfflineIncomeHandler& income = *OfflineIncomeHandler::inst;
    ASSERT_TRUE(income.PanelOpen());
    const int before = cash(), tipBefore = tip();
    FirstAdComesToNothing("Offline2XRewardClick");
    EXPECT_TRUE(income.PanelOpen()) << "the double was not watched";
    ui().gameplayShopScreen->SetActive(true);
    Press("ShopButtonClick");
    WatchToTheEnd("ShowAdsForCoin");
    EXPECT_EQ(cash(), before + 500) << "the coins alone";
    EXPECT_EQ(tip(), tipBefore);
    EXPECT_TRUE(income.PanelOpen()) << "the offline income still waits for one of its own ways out";
}

INSTANTIATE_TEST_SUITE_P(FirstAd, OneAdOneOffer, ::testing::ValuesIn(kUnwatched),
                         [](const ::testing::TestParamInfo<Unwatched>& u) {
                             return std::string(u.param.how);
                         });

// The returned text becomes the last part of each test's name, so it must be unique per mode. Skip
// takes the default branch, which also gives the lambda a return on every path.
INSTANTIATE_TEST_SUITE_P(Modes, Unpaid, ::testing::Values(AdsMode::Never, AdsMode::Fail, AdsMode::Skip),
                         [](const ::testing::TestParamInfo<AdsMode>& mode) {
                             switch (mode.param) {
                                 case AdsMode::Never:
                                     return "Never";
                                 case AdsMode::Fail:
                                     return "Fail";
                                 default:
                                     return "Skip";
                             }
                         });

}  // namespace
