// The two overlays on the fixture city: the splash, which fills its bar, starts the music as it
// ends (when sound is on) and goes; and the rating prompt, which comes once after its delay and
// never again once answered.
#include <gtest/gtest.h>

#include <string>

#include "delivery/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "presentation/Rating.h"
#include "presentation/SoundManager.h"
#include "presentation/SplashScreen.h"
#include "world/CityTestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFixtureRatingDelay = 30.0f;  // fixture-tuning.json

// The game started over a save with the given sound setting and rating answer.
struct Game {
    CityTest::CityScene city;
    BuildSettings settings;
    Device device{false};

    explicit Game(int sound = 1, int ratingDone = 0) {
        settings.storeUrl = "https://couriercity.example/store";
        city.scene.Provide<BuildSettings>(&settings);
        city.scene.Provide<Device>(&device);
        city.prefs->SetInt("Sound", sound);
        city.prefs->SetInt("RatingDone", ratingDone);
        city.prefs->SetInt("ShowCustomerTutorial", 5);  // the prompt waits for the tutorial's end
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        // Found while active: the splash deactivates itself at its end.
        splashScreen = Ref<SplashScreen>(*city.scene.FindObjectsOfType<SplashScreen>().at(0));
        prompt = Ref<Rating>(*city.scene.FindObjectsOfType<Rating>().at(0));
    }
    Ref<SplashScreen> splashScreen;
    Ref<Rating> prompt;
    void Run(float seconds) { city.runtime.loop().RunFor(seconds, kFrame); }
    SplashScreen& splash() { return *splashScreen; }
    Rating& rating() { return *prompt; }
    bool music() { return SoundManager::inst->bgAudioSource->isPlaying(); }
    bool boxShown() { return rating().ratingBox->activeSelf(); }
    bool Press(const char* name) { return city.scene.Service<UiEventSystem>()->ClickByName(name); }
};

TEST(Overlays, TheSplashFillsItsBarThenStartsTheMusicAndFadesAway) {
    Game g;
    g.Run(2.9f);
    EXPECT_EQ(g.splash().yellowImage->fillAmount(), 0.0f) << "the bar waits three seconds";
    EXPECT_FALSE(g.music()) << "the music waits for the splash";
    g.Run(0.5f);
    const float early = g.splash().yellowImage->fillAmount();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f) << "the bar fills at most 0.02 a frame";
    g.Run(60.0f * kFrame);  // at most 0.02 a frame: full in 50 frames at the soonest
    EXPECT_GT(g.splash().yellowImage->fillAmount(), early + 60 * 0.001f - 1e-4f) << "at least 0.001 a frame";
    g.Run(20.0f);
    EXPECT_TRUE(g.music()) << "the music starts as the splash ends";
    EXPECT_FALSE(g.splash().gameObject().activeSelf()) << "the splash goes once faded";
    EXPECT_EQ(g.splash().cg->alpha(), 0.0f);
}

TEST(Overlays, WithSoundOffTheSplashStillFinishesAndOnlyTheMusicStaysSilent) {
    Game g(0);
    g.Run(25.0f);
    EXPECT_FALSE(g.splash().gameObject().activeSelf());
    EXPECT_FALSE(g.music());
    EXPECT_EQ(g.city.runtime.audio().clipNames().size(), 0u) << "nothing sounds with sound off";
}

TEST(Overlays, ThePromptAppearsOnlyOnceTheDelayIsExceeded) {
    Game g;
    // Frames of a quarter second land exactly on the delay, which is not enough.
    g.city.runtime.loop().RunFor(kFixtureRatingDelay, 0.25f);
    ASSERT_FLOAT_EQ(g.rating().timePassed, kFixtureRatingDelay);
    EXPECT_FALSE(g.boxShown()) << "at the delay, not after it";
    g.city.runtime.loop().RunFrame(0.25f);
    EXPECT_TRUE(g.boxShown());
}

TEST(Overlays, EitherAnswerIsSavedAndKeepsThePromptAwayForGood) {
    struct Case {
        const char* button;
        int saved;
        bool opensStore;
    };
    for (const Case c :
         {Case{"NotNow", Rating::kNotNow, false}, Case{"OpenAppStore", Rating::kRated, true}}) {
        SCOPED_TRACE(c.button);
        Game g;
        g.Run(kFixtureRatingDelay + 0.1f);
        ASSERT_TRUE(g.boxShown());
        ASSERT_TRUE(g.Press(c.button));
        EXPECT_FALSE(g.boxShown());
        EXPECT_EQ(g.city.prefs->GetInt("RatingDone", 0), c.saved);
        EXPECT_EQ(g.device.opened().size(), c.opensStore ? 1u : 0u);
        if (c.opensStore) {
            EXPECT_EQ(g.device.opened().front(), g.settings.storeUrl);
        }
        g.rating().timePassed = 0.0f;  // as if the delay ran again in this run
        g.Run(kFixtureRatingDelay + 1.0f);
        EXPECT_FALSE(g.boxShown()) << "never again in this run";
    }
}

TEST(Overlays, APlayerWhoAnsweredIsNotAskedInALaterRun) {
    Game g(1, Rating::kNotNow);
    g.Run(kFixtureRatingDelay * 2.0f);
    EXPECT_FALSE(g.boxShown());
}

// A prompt that falls due while the player has a screen, panel or banner open waits for it to
// close: two panels never stack.
TEST(Overlays, APromptDueWhileAScreenIsOpenWaitsUntilItCloses) {
    struct Case {
        const char* screen;
        const char* open;  // a button, or empty: a VIP investor's banner opens by itself
        const char* close;
    };
    const Case cases[] = {
        {"hub", "UpgradeButtonClick", "DilevryHubBackButton"},
        {"settings", "SettingButton", "SettingCloseButton"},
        {"shop", "ShopButtonClick", "ShopButtonBackClick"},
        {"double coins", "GamePlay2XCoinsClick", "Coin2xBackButton"},
        {"map", "MapButtonClick", "MapCloseButtonClick"},
        {"VIP banner", "", "VipBannerClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Game g;
        g.Run(kFixtureRatingDelay - 2.0f);
        UIManager& ui = *UIManager::Instance;
        for (const Ref<GameObject>& group :
             {ui.gameplayAdScreen, ui.gameplayShopScreen, ui.mapButtonHomeScreen})
            group->SetActive(true);  // as later in the game
        g.Run(0.5f);
        if (*c.open) {
            ASSERT_TRUE(g.Press(c.open));
        } else {
            ui.VipOpenBanner();
        }
        g.Run(3.0f);
        EXPECT_FALSE(g.boxShown()) << "due, but a screen is open";
        ASSERT_TRUE(g.Press(c.close));
        g.Run(0.5f);
        EXPECT_TRUE(g.boxShown()) << "it comes once the screen has closed";
    }
}

}  // namespace
