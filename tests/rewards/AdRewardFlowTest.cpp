// A rewarded ad from request to grant on the fixture city, through the local ad network in each
// of its behaviours, with the speed-up ride as the offer being paid.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "delivery/PlayerHandler.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "rewards/AdManager.h"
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

    void Load(AdsMode chosen) {
        mode = chosen;
        // The scene is handed the address of a fixture member, so the mode outlives this call.
        // Mode and settings are both provided before the city loads.
        city.scene.Provide<AdsMode>(&mode);
        std::string problem;
        const std::optional<BuildSettings> shipped =
            BuildSettings::Load(CityTest::Assets() / "build-settings.json", &problem);
        ASSERT_TRUE(shipped) << problem;
        // Copied into the fixture because the optional is local to Load, while the scene keeps
        // being served from the member.
        settings = *shipped;
        city.scene.Provide<BuildSettings>(&settings);
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        Run(LocalAdNetwork::kStartSeconds + LocalAdNetwork::kLoadSeconds + 0.2);  // up, first ad loaded
    }
    void Run(double seconds) { city.runtime.loop().RunFor(static_cast<float>(seconds), kFrame); }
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
    // Stops 0.1 s short of the end; the next 0.2 s carries the clock to 0.1 s past it, so the
    // payment is pinned to that window.
    Run(LocalAdNetwork::kAdvertSeconds - 0.1);
    EXPECT_FALSE(riding()) << "not before the end";
    Run(0.2);
    EXPECT_TRUE(riding());
    EXPECT_FALSE(network().advertCard->activeSelf());
    // The next ad is on its way: another watch a little later plays again.
    Run(LocalAdNetwork::kLoadSeconds + 0.2);
    EXPECT_TRUE(network().IsRewardedAdReady(settings.rewardedAdUnit));
}

TEST_F(Flow, TheCloseButtonEndsTheAdUnpaidAndTheFlagWaits) {
    Load(AdsMode::Normal);
    Watch();
    Run(2.0);
    ASSERT_TRUE(city.scene.Service<UiEventSystem>()->ClickByName("CloseAdvert"));
    // A full advert length after the close passes the moment the countdown would have ended, so a
    // late payment would show up here.
    Run(LocalAdNetwork::kAdvertSeconds);
    EXPECT_FALSE(riding());
    EXPECT_FALSE(network().advertCard->activeSelf());
    EXPECT_TRUE(ads().rewardedSpeedUp);
}

// Runs one test body for the modes that must all end the same way: no ride, no card and the flag
// still raised.
struct Unpaid : Flow, ::testing::WithParamInterface<AdsMode> {};

TEST_P(Unpaid, NothingWaitsAndTheFlagStays) {
    Load(GetParam());
    Watch();
    Run(10.0);
    EXPECT_FALSE(riding());
    EXPECT_FALSE(network().advertCard->activeSelf());
    EXPECT_TRUE(ads().rewardedSpeedUp);
}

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
