// The autoplay courier on the small fixture city, run frame by frame: a goal it cannot reach
// is given up after 30 s of game time and another is chosen, and it plays on once it can move.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/PointerRouter.h"
#include "autoplay/AutoplayCourier.h"
#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "platform/AdsMode.h"
#include "platform/LocalAdNetwork.h"
#include "rewards/ShopOffers.h"
#include "world/CityTestScene.h"

namespace {

int LinesStartingWith(const LogCapture& log, const std::string& start) {
    int n = 0;
    for (const LogCapture::Line& line : log.lines()) n += line.text.starts_with(start) ? 1 : 0;
    return n;
}

std::set<std::string> DroppedGoals(const LogCapture& log) {
    std::set<std::string> keys;
    for (const LogCapture::Line& line : log.lines()) {
        if (line.text.starts_with("Autoplay: dropped '"))
            keys.insert(line.text.substr(0, line.text.find("':")));
    }
    return keys;
}

TEST(AutoplayCourier, AGoalItCannotReachIsDroppedAfterThirtySecondsForAnother) {
    LogCapture log;
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.05f);  // everything started
    city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
    PlayerHandler& courier = *PlayerHandler::Instance;
    Rigidbody& body = *courier.gameObject().GetComponent<Rigidbody>();
    const glm::vec3 start = courier.transform().position();
    // Held in place far from every pickup: no goal can be reached.
    body.MovePosition(start + glm::vec3(0.0f, 0.0f, 60.0f));
    const float speed = courier.moveSpeed;
    courier.moveSpeed = 0.0f;
    city.Run(1.0f);

    city.Run(29.0f - 1.0f);
    EXPECT_TRUE(DroppedGoals(log).empty()) << "still within its 30 s";
    // The rating prompt comes at 30 s and is answered first.
    city.Run(2.5f);
    ASSERT_EQ(DroppedGoals(log).size(), 1u) << "the first goal given up";
    city.Run(30.0f);
    EXPECT_EQ(DroppedGoals(log).size(), 2u) << "then another chosen, and given up in its turn";

    // Put back where it started; the stick let go for that step, or its step would win.
    city.runtime.joystick().ClearAxisOverride();
    body.MovePosition(start);
    courier.moveSpeed = speed;
    city.Run(30.0f);
    EXPECT_FALSE(UIManager::Instance->allCreatedFoods.empty()) << "free to move, it fetches food again";
}

// A banner whose close button is gone holds the courier only for the time a goal may take.
TEST(AutoplayCourier, AScreenItCannotAnswerHoldsPlayForThirtySecondsOnly) {
    LogCapture log;
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.05f);
    GameObject& banner = *UIManager::Instance->partyOrderAdPanel;
    banner.SetActive(true);
    Transform* close = banner.transform().Find("PartyOrderBannerClose");
    ASSERT_NE(close, nullptr);
    close->gameObject().SetActive(false);
    city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();

    city.Run(25.0f);
    EXPECT_FALSE(city.runtime.joystick().hasAxisOverride()) << "waiting on the banner";
    city.Run(40.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Autoplay: dropped 'answer PartyOrderBannerClose'"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Autoplay: buying")) << "playing on under it";
}

// A tab that does not take the first press made on it, as a screen that has just opened may
// not: the row's button stays hidden, so the autoplay presses the tab again and buys.
TEST(AutoplayCourier, AHubTabThatMissedItsPressIsPressedAgain) {
    LogCapture log;
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(0.05f);
    const HubScreen& hub = UIManager::Instance->hub;
    for (const Ref<Image>* tab :
         {&hub.playerContainsButton, &hub.staffContainsButton, &hub.vehiclesContainsButton}) {
        ASSERT_TRUE(*tab);
        Button& button = *(*tab)->gameObject().GetComponent<Button>();
        // Shared: a click may be delivered through a copy of the handler.
        button.onClick = [missed = std::make_shared<bool>(false), press = button.onClick] {
            if (std::exchange(*missed, true)) press();
        };
    }
    DataHandler::Instance->Cash = 100000;
    city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
    city.Run(8.0f);
    for (const LogCapture::Line& line : log.lines()) {
        EXPECT_FALSE(line.text.starts_with("Autoplay: dropped 'buy")) << line.text;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Autoplay: buying"));
    EXPECT_LT(DataHandler::Instance->Cash, 100000) << "bought through the hub";
}

// The window's input reaches the game through the pointer router: a press on the street, or a
// direction key held, is the player's, and from then on the autoplay leaves the courier alone.
TEST(AutoplayCourier, APressOrAKeyOfThePlayersTakesTheCourierOver) {
    struct Case {
        const char* name;
        void (*act)(PointerRouter&);
        void (*stop)(PointerRouter&);
    };
    const Case cases[] = {
        {"a press on the street",
         [](PointerRouter& r) {
             r.Down({300.0f, 900.0f});
         },
         [](PointerRouter& r) {
             r.Up({300.0f, 900.0f});
         }},
        {"a direction key", [](PointerRouter& r) { r.SetDirect(glm::vec2(0.0f, 0.0f)); },
         [](PointerRouter& r) { r.SetDirect(std::nullopt); }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        CityTest::CityScene city;
        ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
        PointerRouter router(city.runtime.pointer(), city.runtime.joystick(), nullptr);
        // Where the keys hold the pointer in a 1080 x 1920 window: the autoplay's own finger.
        router.SetRestSpot({540.0f, 1200.0f});
        city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
        city.Run(3.0f);
        ASSERT_TRUE(city.runtime.joystick().hasAxisOverride()) << c.name << ": the autoplay walks";

        c.act(router);  // held still: the player stops the courier where it is
        city.Run(0.5f);
        const glm::vec3 held = PlayerHandler::Instance->transform().position();
        city.Run(2.0f);
        EXPECT_LT(glm::distance(PlayerHandler::Instance->transform().position(), held), 0.01f) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Autoplay: the player takes over")) << c.name;

        c.stop(router);
        city.Run(2.0f);
        EXPECT_FALSE(city.runtime.joystick().hasAxisOverride()) << c.name << ": for the rest of the run";
        EXPECT_FALSE(city.runtime.pointer().held()) << c.name;
    }
}

// A banner is watched or closed by the ad policy, and a watched one is watched once: the ad
// plays with the courier's hands off, and the banner is gone after it.
TEST(AutoplayCourier, ABannerIsWatchedOnceWhenWorthItAndAnAdIsReadyElseClosed) {
    struct Case {
        const char* name;
        void (UIManager::*open)();
        Ref<GameObject> UIManager::*banner;
        AdsMode ads;
        const char* pressed;
    };
    const Case cases[] = {
        {"VIP", &UIManager::VipOpenBanner, &UIManager::vipAdPanel, AdsMode::Normal, "VipShowAds"},
        {"VIP, no ads", &UIManager::VipOpenBanner, &UIManager::vipAdPanel, AdsMode::Never, "VipBannerClose"},
        {"speed-up", &UIManager::SpeedUpCycleOpenBanner, &UIManager::speedUpAdPanel, AdsMode::Normal,
         "SpeedUpCycleShowAds"},
        {"party, nothing carried", &UIManager::PartyOrderOpenBanner, &UIManager::partyOrderAdPanel,
         AdsMode::Normal, "PartyOrderBannerClose"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        CityTest::CityScene city;
        AdsMode ads = c.ads;
        city.scene.Provide<AdsMode>(&ads);
        ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
        city.Run(3.0f);  // the network has started and loaded an ad
        UIManager& ui = *UIManager::Instance;
        (ui.*c.open)();
        city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
        city.Run(1.0f);
        EXPECT_EQ(LinesStartingWith(log, "Autoplay: pressed "), 1) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("Autoplay: pressed ") + c.pressed)) << c.name;
        const auto* network = city.scene.FindObjectsOfType<LocalAdNetwork>().front();
        const bool watched = std::string(c.pressed).ends_with("ShowAds");
        EXPECT_EQ(network->showingAdvert(), watched) << c.name;
        if (watched) {
            EXPECT_FALSE(city.runtime.joystick().hasAxisOverride()) << c.name << ": hands off";
        }
        city.Run(10.0f);
        EXPECT_FALSE((ui.*c.banner)->activeSelf()) << c.name;
        EXPECT_EQ(LinesStartingWith(log, "Autoplay: pressed "), 1) << c.name << ": nothing pressed twice";
        EXPECT_EQ(LinesStartingWith(log, "Rewarded ad dismissed"), watched ? 1 : 0) << c.name;
    }
}

// Saving cash for a district, the courier takes the shop's coins through the shop's buttons:
// one ad, paid once, and the shop closed after it.
TEST(AutoplayCourier, ShortOfCashItWatchesTheShopsCoinAdOnceAndClosesTheShop) {
    LogCapture log;
    CityTest::CityScene city;
    ASSERT_TRUE(city.prefs->SetInt("IntroUpgrade", 1));  // the hub's intro is over: the shop is up
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(3.0f);
    UIManager& ui = *UIManager::Instance;
    ASSERT_TRUE(ui.gameplayShopScreen && ui.gameplayShopScreen->activeInHierarchy());
    DataHandler& data = *DataHandler::Instance;
    data.Cash = 1;
    city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
    int largestRise = 0;  // in a tenth of a second: the grant, as the courier soon spends it
    for (int step = 0; step < 120; ++step) {
        const int before = data.Cash;
        city.Run(0.1f);
        largestRise = std::max(largestRise, data.Cash.get() - before);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Autoplay: watching an ad for shop coins"))
        << "short of a pad's price";
    EXPECT_EQ(LinesStartingWith(log, "Rewarded ad dismissed"), 1);
    EXPECT_GE(largestRise, ShopOffers::kAdCoins) << "paid";
    EXPECT_LT(largestRise, 2 * ShopOffers::kAdCoins) << "once";
    EXPECT_FALSE(ui.offers.shopScreen->activeSelf());
}

// An ad that does not end by itself holds the courier only for the time a goal may take.
TEST(AutoplayCourier, AnAdStillOnScreenAfterThirtySecondsIsClosed) {
    LogCapture log;
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    LocalAdNetwork& network = *city.scene.FindObjectsOfType<LocalAdNetwork>().front();
    network.advertSeconds = 1000.0;
    city.Run(3.0f);
    UIManager::Instance->VipOpenBanner();
    city.scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
    city.Run(20.0f);
    ASSERT_TRUE(network.showingAdvert()) << "watched, and waited for";
    EXPECT_FALSE(city.runtime.joystick().hasAxisOverride());
    city.Run(15.0f);
    EXPECT_FALSE(network.showingAdvert());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Autoplay: closed an ad still on screen after 30 s"));
    // A purchase through the hub's buttons may come first; then it walks again.
    bool walking = false;
    for (int step = 0; step < 100 && !walking; ++step) {
        city.Run(0.1f);
        walking = city.runtime.joystick().hasAxisOverride();
    }
    EXPECT_TRUE(walking) << "playing on";
}

}  // namespace
