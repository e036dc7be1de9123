// A quick double tap on a button that opens or closes a screen, or that its first tap turns into
// another purchase, played on the fixture city through the window's pointer path: the second
// tap lands on whatever the first put under the finger, and must change nothing the save keeps,
// nor which screens show, beyond the first tap.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/PointerRouter.h"
#include "app/StateDump.h"
#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/CityTestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHold = 0.06f;      // a quick tap's press
constexpr float kSecondAt = 0.17f;  // the second press, after the first
constexpr float kAfter = 8.0f;      // long enough for an ad the taps started to pay out

struct Case {
    const char* name;
    std::function<void(UIManager&)> setUp;  // brings up the screen the button is on
    const char* button;
};

// The fixture city past its splash, with money for anything a stray tap could buy.
struct Game {
    CityTest::CityScene city;
    PointerRouter router{city.runtime.pointer(), city.runtime.joystick(),
                         city.scene.Service<UiEventSystem>()};
    std::string secondOn;  // the button the second tap came down on, if any

    Game(const Case& c, glm::vec2 window) {
        city.scene.Service<UiRoot>()->screenSize = window;
        city.runtime.clock().Set(std::chrono::sys_seconds{std::chrono::seconds{1'800'000'000}});
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        city.Run(6.0f);
        DataHandler::Instance->Cash = 100000;
        DataHandler::Instance->Tip = 100000;
        c.setUp(*UIManager::Instance);
        city.Run(1.0f);  // whatever the set-up showed has long settled
    }
    [[nodiscard]] std::uint32_t Ms() const { return static_cast<std::uint32_t>(city.scene.time() * 1000.0f); }
    void Tap(glm::vec2 at) {
        router.Down(at, PointerSource::Mouse, Ms());
        city.Run(kHold);
        router.Up(at, PointerSource::Mouse, Ms());
    }
    // Taps the button once or twice, then lets everything the taps began play out.
    nlohmann::json Play(const char* button, bool twice) {
        GameObject* found = city.scene.Find(button);
        EXPECT_NE(found, nullptr) << button;
        if (found == nullptr) return {};
        const glm::vec2 at = found->GetComponent<RectTransform>()->ScreenRect().center();
        EXPECT_EQ(city.scene.Service<UiEventSystem>()->ButtonAt(at), found->GetComponent<Button>())
            << button << " is not what a tap on it reaches";
        Tap(at);
        if (twice) {
            city.Run(kSecondAt - kHold);
            const Button* under = city.scene.Service<UiEventSystem>()->ButtonAt(at);
            secondOn = under ? under->gameObject().name : "";
            Tap(at);
        }
        city.Run(kAfter);
        const nlohmann::ordered_json dump = StateDump::Build(city.scene);
        return {{"prefs", dump["prefs"]}, {"screens", dump["ui"]["active"]}};
    }
};

void AsStarted(UIManager&) {}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DoubleTap : public ::testing::TestWithParam<Case> {};

TEST_P(DoubleTap, ChangesNothingTheFirstTapDoesNot) {
    const Case& c = GetParam();
    for (const glm::vec2 window : {glm::vec2(1080, 1920), glm::vec2(364, 648), glm::vec2(1280, 720)}) {
        const nlohmann::json once = Game(c, window).Play(c.button, false);
        Game game(c, window);
        const nlohmann::json twice = game.Play(c.button, true);
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y) +
                     ": the second tap came down on '" + game.secondOn + "'");
        EXPECT_EQ(twice["prefs"], once["prefs"]) << twice["prefs"].dump() << "\nagainst\n"
                                                 << once["prefs"].dump();
        EXPECT_EQ(twice["screens"], once["screens"]) << twice["screens"].dump() << "\nagainst\n"
                                                     << once["screens"].dump();
    }
}

void Offline(UIManager&) {
    OfflineIncomeHandler& income = *OfflineIncomeHandler::inst;
    income.rewardValue = 600;
    income.rewardValueTip = 20;
    income.offlineIncomePanel->SetActive(true);
}

void GarageOpen(UIManager& ui) {
    ui.UpgradeButtonClick();
    ui.VehicleContainsButton();
}

const Case kCases[] = {
    // The hub reopens on the tab used last: its vehicles lie under the house button.
    {"House", [](UIManager& ui) { ui.VehicleContainsButton(); }, "UpgradeButtonClick"},
    {"HubClose", [](UIManager& ui) { ui.UpgradeButtonClick(); }, "DilevryHubBackButton"},
    {"Map", [](UIManager& ui) { ui.mapButtonHomeScreen->SetActive(true); }, "MapButtonClick"},
    {"MapClose", [](UIManager& ui) { ui.MapButtonClick(); }, "MapCloseButtonClick"},
    {"Shop", [](UIManager& ui) { ui.gameplayShopScreen->SetActive(true); }, "ShopButtonClick"},
    {"ShopClose",
     [](UIManager& ui) {
         ui.gameplayShopScreen->SetActive(true);
         ui.ShopButtonClick();
     },
     "ShopButtonBackClick"},
    {"Settings", &AsStarted, "SettingButton"},
    {"SettingsClose", [](UIManager& ui) { ui.SettingButton(); }, "SettingCloseButton"},
    {"DoubleCoins", [](UIManager& ui) { ui.gameplayAdScreen->SetActive(true); }, "GamePlay2XCoinsClick"},
    {"SuperDelivery", [](UIManager& ui) { ui.gameplayAdScreen->SetActive(true); },
     "GamePlaySuperDeliveryBtnClick"},
    {"AutoRefill", [](UIManager& ui) { ui.gameplayAdScreen->SetActive(true); }, "AutoRefillAdHomeClick"},
    {"PartyOrderWatch", [](UIManager& ui) { ui.PartyOrderOpenBanner(); }, "PartyOrderShowAds"},
    {"PartyOrderClose", [](UIManager& ui) { ui.PartyOrderOpenBanner(); }, "PartyOrderBannerClose"},
    {"VipWatch", [](UIManager& ui) { ui.VipOpenBanner(); }, "VipShowAds"},
    {"VipClose", [](UIManager& ui) { ui.VipOpenBanner(); }, "VipBannerClose"},
    {"SpeedUpWatch", [](UIManager& ui) { ui.SpeedUpCycleOpenBanner(); }, "SpeedUpCycleShowAds"},
    {"SpeedUpClose", [](UIManager& ui) { ui.SpeedUpCycleOpenBanner(); }, "SpeedUpCycleBannerClose"},
    {"OfflineTwice", &Offline, "Offline2XRewardClick"},
    {"OfflineNoThanks", &Offline, "OfflineINcomeNoThanksClick"},
    // A purchase moves its button on to the next one under the finger: a vehicle's unlock
    // becomes its first capacity upgrade, a level the next level, a hire the next hire.
    {"SkateboardUnlock", &GarageOpen, "SkateBoardUpgradeButton"},
    {"BicycleUnlock", &GarageOpen, "BikeUpgradeButton"},
    {"CarryingLevel",
     [](UIManager& ui) {
         ui.UpgradeButtonClick();
         ui.PlayerContainsButton();
     },
     "CarryingCapacityUpgradeButton"},
    {"Hire",
     [](UIManager& ui) {
         ui.UpgradeButtonClick();
         ui.StaffContainsButton();
     },
     "EmployeeStaffUpgradeButton"},
};

INSTANTIATE_TEST_SUITE_P(ScreenButtons, DoubleTap, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
