// The currency display on a bare courier scene: the coin flight's ticking counters, the two
// one-time intros it and the hub check fire, and the price labels that read "MAX".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "delivery/CourierFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/CashImage.h"
#include "progression/UnlockCityScript.h"
#include "progression/VFXCoins.h"

namespace {

constexpr float kStep = 0.005f;  // fine enough to tell events 0.05 s apart

struct Credit {
    float at;  // seconds after the start of the case
    int cash;  // added to the stored total just before the flight starts
    int tips;
};
struct Sample {
    float at;
    int cash;  // both game-play and hub counters, relative to the starting total
    int tip;
};
struct FlightCase {
    const char* name;
    int shownAbove;  // the counter shows this much more than the stored cash at the start
    std::vector<Credit> credits;
    std::vector<Sample> samples;
};

const FlightCase kFlights[] = {
    // Four cash landings of 2 at 0.45..0.75; the stored total at 0.7; the last icon lands after
    // it and leaves the total standing.
    {"10 cash",
     0,
     {{0.0f, 10, 0}},
     {{0.40f, 0, 0}, {0.50f, 2, 0}, {0.60f, 4, 0}, {0.675f, 6, 0}, {0.725f, 10, 0}, {0.80f, 10, 0}}},
    // Cash icons fly with a step of 0; two tip landings of 3 at 0.85 and 0.95, the total at 0.9.
    {"7 tips", 0, {{0.0f, 0, 7}}, {{0.80f, 0, 0}, {0.875f, 0, 3}, {0.925f, 0, 7}, {1.00f, 0, 7}}},
    // Shown 8 above the total: the step is -2 and the counter ticks down.
    {"negative step",
     8,
     {{0.0f, 0, 0}},
     {{0.40f, 8, 0}, {0.50f, 6, 0}, {0.60f, 4, 0}, {0.725f, 0, 0}, {0.80f, 0, 0}}},
    // The second flight starts with every icon in the air: it launches none, the first flight's
    // icons keep adding their own step of 2, and each flight ends on the stored total.
    {"overlapping flights",
     0,
     {{0.0f, 10, 0}, {0.32f, 20, 0}},
     {{0.50f, 2, 0}, {0.60f, 4, 0}, {0.725f, 30, 0}, {0.80f, 8, 0}, {1.06f, 30, 0}}},
};

struct Currency : CourierFixture {
    UIManager& ui = *UIManager::Instance;
    DataHandler& data = *DataHandler::Instance;
    VFXCoins* coins = nullptr;
    std::vector<Ref<GameObject>> icons;

    Currency() {
        ui.totalCashText = Label("Cash");
        ui.totalCashTextUpgradeScreen = Label("HubCash");
        ui.totalTipText = Label("Tip");
        ui.totalTipTextUpgradeScreen = Label("HubTip");
        GameObject& vfx = scene.CreateObject("VFXCoins");
        coins = &vfx.AddComponent<VFXCoins>();
        for (int i = 0; i < 6; ++i) {
            GameObject& icon = scene.CreateObject("Icon" + std::to_string(i), &vfx.transform());
            icon.SetActive(false);
            icons.emplace_back(icon);
            (i < 4 ? coins->allObjCashs : coins->allObjTips).emplace_back(icon);
        }
        coins->targetCashPoint = Ref<Transform>(scene.CreateObject("CashPoint").transform());
        coins->targetTipPoint = Ref<Transform>(scene.CreateObject("TipPoint").transform());
        Run(0.25f);  // past the start sequence, which writes the counters once
    }
    Ref<Text> Label(const std::string& name) {
        Text& text = scene.CreateObject(name).AddComponent<Text>();
        return Ref<Text>(text);
    }
    void Credit(int cash, int tips) {
        data.Cash += cash;
        data.Tip += tips;
        coins->AddCash(cash, tips);
    }
    void Run(float seconds) { loop.RunFor(seconds, kStep); }
};

TEST(CoinFlight, CountersTickByEachFlightsStepAndEndOnTheStoredTotals) {
    for (const FlightCase& c : kFlights) {
        Currency f;
        f.data.Cash = 100;
        f.data.Tip = 40;
        f.ui.UpdateCoinText();
        f.ui.totalCashText->text = std::to_string(100 + c.shownAbove);
        f.ui.totalCashTextUpgradeScreen->text = f.ui.totalCashText->text;
        size_t next = 0;
        float now = 0.0f;
        for (const Sample& s : c.samples) {
            while (next < c.credits.size() && c.credits[next].at <= s.at) {
                f.Run(c.credits[next].at - now);
                now = c.credits[next].at;
                f.Credit(c.credits[next].cash, c.credits[next].tips);
                ++next;
            }
            f.Run(s.at - now);
            now = s.at;
            const std::string when = std::string(c.name) + " at " + std::to_string(s.at) + " s";
            EXPECT_EQ(f.ui.totalCashText->text, std::to_string(100 + s.cash)) << when;
            EXPECT_EQ(f.ui.totalCashTextUpgradeScreen->text, std::to_string(100 + s.cash)) << when;
            EXPECT_EQ(f.ui.totalTipText->text, std::to_string(40 + s.tip)) << when;
            EXPECT_EQ(f.ui.totalTipTextUpgradeScreen->text, std::to_string(40 + s.tip)) << when;
        }
    }
}

TEST(CoinFlight, TipIconsFlyOnlyForAPositiveTipDifferenceAndCashIconsLaunchATenthApart) {
    Currency f;
    f.ui.UpdateCoinText();
    f.Credit(10, 0);
    f.Run(0.05f);
    EXPECT_TRUE(f.icons[0]->activeSelf());
    EXPECT_FALSE(f.icons[1]->activeSelf()) << "the second cash icon leaves 0.1 s after the first";
    f.Run(0.3f);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.icons[i]->activeSelf()) << "cash icon " << i;
    f.Run(0.3f);
    EXPECT_FALSE(f.icons[4]->activeSelf());
    EXPECT_FALSE(f.icons[5]->activeSelf());
    f.Run(0.5f);
    for (const Ref<GameObject>& icon : f.icons) EXPECT_FALSE(icon->activeSelf()) << "all landed";
}

TEST(CoinFlight, ACounterThatIsNotANumberCountsFromTheStoredTotal) {
    Currency f;
    f.data.Cash = 60;
    f.ui.totalCashText->text = "1,250";
    f.Credit(0, 0);
    f.Run(0.5f);
    EXPECT_EQ(f.ui.totalCashText->text, "60") << "step 0 from the stored total";
}

// The pad intro fires at the end of the first flight that finds the first pad's price stored,
// once the tutorial is over and only while no district is bought: an arrow to a pad that answers
// "Not enough coins!", or one that hides a guided customer's arrow, leads nowhere. Money shown
// without a flight never fires it.
TEST(CoinFlight, TheUnlockBlockIntroWaitsForTheTutorialsEndAndTheFirstPadsPrice) {
    struct Case {
        const char* name;
        int bought;
        int cash;
        bool flight;
        bool fires;
        int tutorial = 5;
    };
    const Case cases[] = {
        {"the pad's 50 after a flight", -1, 50, true, true},
        {"49 after a flight", -1, 49, true, false},
        {"25 after a flight", -1, 25, true, false},
        {"50 mid-tutorial", -1, 80, true, false, 4},
        {"50 shown without a flight", -1, 50, false, false},
        {"50 with district 1.1 bought", 0, 50, true, false},
    };
    for (const Case& c : cases) {
        Currency f;
        auto& world = f.scene.CreateObject("GameManager").AddComponent<GameManager>();
        GameObject& pad = f.scene.CreateObject("UnlockCity1.1");
        pad.AddComponent<UnlockCityScript>().unlockAmount = 50;
        world.unlockCity1Obj_1 = Ref<GameObject>(pad);
        f.data.ShowCustomerTutorial = c.tutorial;
        PlayerHandler& p = f.player();
        p.block1UnlockUpperArrow = Ref<GameObject>(f.scene.CreateObject("PadMarker"));
        p.block1UnlockUpperArrow->SetActive(false);
        f.data.UnlockCityCount = c.bought;
        f.ui.UpdateCoinText();
        f.Run(0.6f);  // past the launch's own look at the save, which found no cash
        f.data.Cash = c.cash;
        if (c.flight)
            f.coins->AddCash(c.cash, 0);
        else
            f.ui.UpdateCoinText();
        f.Run(0.6f);
        EXPECT_EQ(f.data.IntroUnLockBlock, 0) << c.name << ": not before the flight's end";
        f.Run(0.2f);
        EXPECT_EQ(f.data.IntroUnLockBlock, c.fires ? 1 : 0) << c.name;
        ASSERT_TRUE(p.arrowForUnlockBlock) << c.name;
        EXPECT_EQ(p.arrowForUnlockBlock->gameObject().activeSelf(), c.fires) << c.name;
        EXPECT_EQ(p.block1UnlockUpperArrow->activeSelf(), c.fires) << c.name;
    }
}

struct HubIntro : Currency {
    Ref<GameObject> panel, badge, buttonBadge;
    HubIntro() {
        data.carryingCapacityListPlayer = {{2, 30}, {3, 80}};
        panel = Ref<GameObject>(scene.CreateObject("GameplayShop"));
        badge = Ref<GameObject>(scene.CreateObject("Badge"));
        buttonBadge = Ref<GameObject>(scene.CreateObject("ButtonBadge"));
        ui.gameplayShopScreen = panel;
        ui.updateAvailableDeliveryHub = badge;
        ui.updateAvailableDeliveryHubButtonCapacity = buttonBadge;
    }
    void Expect(bool panelShown, bool badges, const std::string& when) {
        EXPECT_EQ(panel->activeSelf(), panelShown) << when;
        EXPECT_EQ(badge->activeSelf(), badges) << when;
        EXPECT_EQ(buttonBadge->activeSelf(), badges) << when;
    }
};

TEST(HubIntroTest, FiresOnceAtTheFirstAffordableCapacityLevelAndNeverHidesThePanel) {
    HubIntro f;
    f.data.Cash = 29;
    f.ui.CheckForUpdateAvailableOnDeliveryHub();
    f.Expect(true, false, "too little: the badges go down, the panel is not the check's to hide");
    EXPECT_EQ(f.data.IntroUpgrade, 0);
    f.data.Cash = 30;
    f.ui.CheckForUpdateAvailableOnDeliveryHub();
    f.Expect(true, true, "30 buys the first level");
    EXPECT_EQ(f.data.IntroUpgrade, 1);
    f.data.Cash = 0;
    f.ui.CheckForUpdateAvailableOnDeliveryHub();
    f.Expect(true, true, "after the intro the check changes nothing");
}

TEST(HubIntroTest, EveryLevelBoughtLeavesEverythingAsItIs) {
    HubIntro f;
    f.data.PlayerCapacityUpgradeInt = 2;
    f.data.Cash = 1000;
    f.ui.CheckForUpdateAvailableOnDeliveryHub();
    f.Expect(true, true, "nothing to introduce");
    EXPECT_EQ(f.data.IntroUpgrade, 0);
}

TEST(HubIntroTest, BadgesGoDownAfterAPurchaseThatLeavesNothingAffordable) {
    struct Case {
        const char* name;
        int level;
        int cash;
        int vehicle;
        bool badges;
    };
    const Case cases[] = {
        {"next level affordable", 1, 80, 0, true},
        {"next level too dear", 1, 79, 0, false},
        {"last level bought", 2, 1000, 0, false},
        {"on a vehicle the row refuses", 1, 1000, 2, false},
    };
    for (const Case& c : cases) {
        HubIntro f;
        f.data.PlayerCapacityUpgradeInt = c.level;
        f.data.Cash = c.cash;
        f.data.pd.CurrentVehicle = c.vehicle;
        f.ui.HideUpdateBadgesIfNothingAffordable();
        f.Expect(true, c.badges, c.name);
    }
}

TEST(DeveloperButtons, OnlyTheCashButtonCanFireTheHubIntro) {
    HubIntro f;
    f.ui.CheatTipsAdd();
    EXPECT_EQ(f.data.Tip, 250);
    EXPECT_EQ(f.ui.totalTipText->text, "250");
    EXPECT_EQ(f.data.IntroUpgrade, 0);
    f.ui.CheatCoinAdd();
    EXPECT_EQ(f.data.Cash, 250);
    EXPECT_EQ(f.ui.totalCashText->text, "250");
    EXPECT_EQ(f.data.IntroUpgrade, 1);
}

TEST(CashImageTest, APriceLabelReadingMaxInAnyCaseHidesThePictureAndShiftsTheLabel) {
    for (const char* label : {"MAX", "max", "Max", "120", "MAX!"}) {
        CourierFixture f;
        GameObject& price = f.scene.CreateObject("Price");
        auto& rect = price.AddComponent<RectTransform>();
        auto& text = price.AddComponent<Text>();
        text.text = label;
        GameObject& picture = f.scene.CreateObject("Money");
        picture.AddComponent<CashImage>().text = Ref<Text>(text);
        f.loop.RunFrame(kStep);
        const bool max = std::string(label).size() == 3 && std::string(label) != "120";
        EXPECT_EQ(picture.activeSelf(), !max) << label;
        EXPECT_EQ(rect.anchoredPosition, max ? glm::vec2(-80.0f, -20.0f) : glm::vec2(0.0f)) << label;
    }
}

}  // namespace
