// The Escape key on the fixture city: it closes the screen on top through that screen's own
// close button, one screen a press, and opens the settings when nothing is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BackKey.h"
#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/Rating.h"
#include "rewards/AdManager.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/CityTestScene.h"

namespace {

// Loads the city and runs it past the splash, so a test starts in ordinary play. ui() goes through
// the shared UIManager instance, while ads() and rating() search this object's own scene and need
// at least one match there, as front() on an empty list is undefined.
struct Game {
    CityTest::CityScene city;

    explicit Game(float start = 6.0f) {
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        city.Run(start);
    }
    UIManager& ui() { return *UIManager::Instance; }
    LocalAdNetwork& ads() { return *city.scene.FindObjectsOfType<LocalAdNetwork>().front(); }
    GameObject& rating() { return *city.scene.FindObjectsOfType<Rating>().front()->ratingBox; }
    // Escape, then the time a banner's closing animation takes.
    bool Escape() {
        // The answer of the press is kept before time moves on, so it tells whether the key did
        // something at that moment, not what the screens show half a second later.
        const bool pressed = BackKey::Press(city.scene);
        city.Run(0.5f);
        return pressed;
    }
};

// An empty reference counts as not shown. A screen that is active itself but sits under an
// inactive parent is not shown either.
bool Shown(const Ref<GameObject>& screen) {
    return screen && screen->activeInHierarchy();
}

TEST(BackKey, ClosesEachScreenThroughItsOwnClose) {
    struct Case {
        const char* what;
        std::function<void(Game&)> open;
        std::function<bool(Game&)> shown;
    };
    // For the party order, VIP and speed-up banners, shown is also true when the reward flag is
    // set. After Escape it must be false, so the case fails if the banner stays open or if closing
    // it granted the reward.
    const std::vector<Case> cases{
        {"hub", [](Game& g) { g.ui().UpgradeButtonClick(); },
         [](Game& g) { return Shown(g.ui().hub.dilevryHubScreen); }},
        {"map", [](Game& g) { g.ui().MapButtonClick(); }, [](Game& g) { return Shown(g.ui().mapScreen); }},
        {"settings", [](Game& g) { g.ui().SettingButton(); },
         [](Game& g) { return Shown(g.ui().settingScreen); }},
        {"shop",
         [](Game& g) {
             g.ui().gameplayShopScreen->SetActive(true);
             g.ui().ShopButtonClick();
         },
         [](Game& g) { return Shown(g.ui().offers.shopScreen); }},
        {"double coins", [](Game& g) { g.ui().offers.coin2XCoinPanel->SetActive(true); },
         [](Game& g) { return Shown(g.ui().offers.coin2XCoinPanel); }},
        {"super delivery", [](Game& g) { g.ui().offers.superDeliveryPanel->SetActive(true); },
         [](Game& g) { return Shown(g.ui().offers.superDeliveryPanel); }},
        {"auto refill", [](Game& g) { g.ui().offers.autoRefillPanel->SetActive(true); },
         [](Game& g) { return Shown(g.ui().offers.autoRefillPanel); }},
        {"party order", [](Game& g) { g.ui().PartyOrderOpenBanner(); },
         [](Game& g) { return Shown(g.ui().partyOrderAdPanel) || AdManager::instance->rewardedPartysOrder; }},
        {"VIP", [](Game& g) { g.ui().VipOpenBanner(); },
         [](Game& g) { return Shown(g.ui().vipAdPanel) || AdManager::instance->rewardedVipsInvestor; }},
        {"speed-up", [](Game& g) { g.ui().SpeedUpCycleOpenBanner(); },
         [](Game& g) { return Shown(g.ui().speedUpAdPanel) || AdManager::instance->rewardedSpeedUp; }},
        {"rating", [](Game& g) { g.rating().SetActive(true); },
         [](Game& g) { return g.rating().activeSelf(); }},
        {"offline income", [](Game&) { OfflineIncomeHandler::inst->offlineIncomePanel->SetActive(true); },
         [](Game&) { return OfflineIncomeHandler::inst->PanelOpen(); }},
    };
    // Each case loads a city of its own, so a screen or reward left by one cannot hide a failure
    // in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        c.open(g);
        g.city.Run(0.5f);
        // Without this check a screen that never opened would pass the test, since it is not shown
        // after the key either.
        ASSERT_TRUE(c.shown(g));
        EXPECT_TRUE(g.Escape());
        EXPECT_FALSE(c.shown(g));
        EXPECT_FALSE(Shown(g.ui().settingScreen)) << "one press closes one screen and opens none";
    }
}

// What the close does is what its button does: the offline income is taken once, the rating
// prompt answered "not now", an advert closed before its end pays nothing.
TEST(BackKey, AClosePaysAndSavesAsItsButtonDoes) {
    {
        // Each part has its own block, so its city is gone before the next is loaded.
        Game g;
        OfflineIncomeHandler& income = *OfflineIncomeHandler::inst;
        income.rewardValue = 600;
        income.offlineIncomePanel->SetActive(true);
        // Read after the set-up and just before the key, so the difference is the payment alone:
        // 600 if taken once, 1200 if taken twice.
        const int cash = DataHandler::Instance->Cash;
        g.Escape();
        EXPECT_EQ(DataHandler::Instance->Cash, cash + 600);
    }
    {
        Game g;
        g.rating().SetActive(true);
        g.Escape();
        EXPECT_EQ(g.city.scene.FindObjectsOfType<Rating>().front()->RatingDone.get(), Rating::kNotNow);
    }
    {
        Game g;
        g.ui().offers.coin2XCoinPanel->SetActive(true);
        g.ui().WatchAdFor2XCoins();
        g.city.Run(0.5f);
        // The advert has to be on screen first, or Escape would close the panel beneath it and the
        // test would prove nothing about adverts.
        ASSERT_TRUE(g.ads().showingAdvert());
        EXPECT_TRUE(g.Escape());
        EXPECT_FALSE(g.ads().showingAdvert());
        // Runs on well past the close, so a reward that arrives late is caught too. The
        // double-coins timer above zero would mean it was paid.
        g.city.Run(6.0f);
        EXPECT_FALSE(g.ui().dummyTime2XCoin > 0.0f) << "an advert closed early pays nothing";
    }
}

TEST(BackKey, ClosesTheTopScreenFirstAndOpensTheSettingsWhenNoneIsOpen) {
    Game g;
    EXPECT_TRUE(g.Escape());
    EXPECT_TRUE(Shown(g.ui().settingScreen)) << "nothing open: the settings";
    EXPECT_TRUE(g.Escape());
    EXPECT_FALSE(Shown(g.ui().settingScreen)) << "and the same key closes them";

    // The banner is opened first and the hub second, so two screens are up at once. The first
    // press must take only the hub, the second the banner, and neither may fall through to the
    // settings.
    g.ui().VipOpenBanner();
    g.ui().UpgradeButtonClick();  // the hub draws over the banner
    g.city.Run(0.5f);
    g.Escape();
    EXPECT_FALSE(Shown(g.ui().hub.dilevryHubScreen));
    EXPECT_TRUE(Shown(g.ui().vipAdPanel));
    g.Escape();
    EXPECT_FALSE(Shown(g.ui().vipAdPanel));
    EXPECT_FALSE(Shown(g.ui().settingScreen));

    // Half a second leaves the splash up, where the default six seconds would not. The first game
    // is not used from here on, because ui() reads the shared instance and not a member of its own
    // city.
    Game starting(0.5f);
    EXPECT_FALSE(starting.Escape()) << "the splash covers the gear";
    EXPECT_FALSE(Shown(starting.ui().settingScreen));
}

}  // namespace
