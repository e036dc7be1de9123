// Offline income on the fixture city: what a start pays for the time since the stored quit time,
// which runs earn it, the panel's two ways out, and the roads by which a payment could be made
// twice (a double armed before an ad was ready, a crash, a pause).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/WallClock.h"
#include "rewards/AdManager.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/CityTestScene.h"

namespace {

using namespace std::chrono;
using std::chrono::seconds;

const WallClock::TimePoint kNow = sys_days{year{2026} / December / 23} + hours{9};

// One start of the game over a save that outlives it, at a moment the test chooses.
class GameStart {
public:
    GameStart(std::unique_ptr<Preferences> prefs, WallClock::TimePoint at) : prefs_(std::move(prefs)) {
        city_.scene.Provide<Preferences>(prefs_.get());
        city_.runtime.clock().Set(at);
        const CityLoadResult loaded = city_.Load(CityTest::FixtureFiles());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        Play(1);
    }
    // Plays whole seconds with the wall clock keeping pace; long frames keep long runs cheap, and
    // the counters under test run on delayed calls, not on frames.
    void Play(int secondsOfPlay) {
        for (int i = 0; i < secondsOfPlay; ++i) {
            city_.runtime.loop().RunFor(1.0f, 0.25f);
            city_.runtime.clock().Advance(seconds{1});
        }
    }
    // The save, for the next start, with the run ended without a quit notice (killed, crashed).
    std::unique_ptr<Preferences> Crash() { return std::move(prefs_); }
    std::unique_ptr<Preferences> Quit() {
        city_.scene.BroadcastQuit();
        return std::move(prefs_);
    }

    Scene& scene() { return city_.scene; }
    WallClock& clock() { return city_.runtime.clock(); }
    OfflineIncomeHandler& income() { return *OfflineIncomeHandler::inst; }
    UIManager& ui() { return *UIManager::Instance; }
    AdManager& ads() { return *AdManager::instance; }
    int cash() { return DataHandler::Instance->Cash; }
    int tip() { return DataHandler::Instance->Tip; }
    bool Press(const char* name) { return scene().Service<UiEventSystem>()->ClickByName(name); }

private:
    std::unique_ptr<Preferences> prefs_;
    // Declared after the save, so the scene is torn down while the save it writes to still exists.
    CityTest::CityScene city_;
};

std::unique_ptr<Preferences> Save(int playTime, const std::string& quitTime) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetInt("playTime", playTime);
    prefs->SetString("GameQuitTime", quitTime);
    return prefs;
}

std::unique_ptr<Preferences> LeftAgo(seconds away, int playTime = 300) {
    return Save(playTime, WallClock::Format(kNow - away));
}

TEST(OfflineIncome, AStartPaysTheWholeMinutesAwayUpToTwoHoursAtTheSavedRates) {
    struct Case {
        const char* what;
        seconds away;
        int playTime;
        std::optional<int> cash, tip;  // nothing: no panel
    };
    const Case cases[] = {
        {"two hours", hours{2}, 300, 120, 39},  // 0.33 x 120 = 39.6, cut
        {"three hours", hours{3}, 302, 120, 39},
        {"a second under two hours", hours{2} - seconds{1}, 300, 119, 39},
        {"one minute", minutes{1}, 300, 1, 0},
        {"under a minute", seconds{59}, 300, {}, {}},
        {"a quit time in the future", -minutes{10}, 300, {}, {}},
        {"a run of 299 seconds", hours{2}, 299, {}, {}},
    };
    for (const Case& c : cases) {
        GameStart run(LeftAgo(c.away, c.playTime), kNow);
        EXPECT_EQ(run.income().PanelOpen(), c.cash.has_value()) << c.what;
        if (c.cash) {
            EXPECT_EQ(run.income().rewardValue, *c.cash) << c.what;
            EXPECT_EQ(run.income().rewardValueTip, *c.tip) << c.what;
            EXPECT_EQ(run.income().cashText->text, std::to_string(*c.cash)) << c.what;
            EXPECT_EQ(run.income().tipText->text, std::to_string(*c.tip)) << c.what;
        }
        if (c.cash) {
            EXPECT_EQ(run.income().playTime, c.playTime)
                << c.what << ": the offer stands until it is answered";
        } else {
            EXPECT_LE(run.income().playTime, 2) << c.what << ": the counter starts again from 0";
        }
    }
}

TEST(OfflineIncome, TheRatesOfBoughtDistrictsApplyAndADamagedTipRateIsHeldToASaneOne) {
    auto prefs = LeftAgo(hours{1});
    prefs->SetInt("IncomeCashPerMinute", 3);
    prefs->SetFloat("IncomeTipPerMinute", 1.8f);
    GameStart bought(std::move(prefs), kNow);
    EXPECT_EQ(bought.income().rewardValue, 180);
    EXPECT_EQ(bought.income().rewardValueTip, 108);

    EXPECT_EQ(OfflineIncomeHandler::TipFor(0.33f, 120), 39);
    EXPECT_EQ(OfflineIncomeHandler::TipFor(-2.0f, 120), 0);
    EXPECT_EQ(OfflineIncomeHandler::TipFor(std::numeric_limits<float>::quiet_NaN(), 120), 0);
    EXPECT_EQ(OfflineIncomeHandler::TipFor(std::numeric_limits<float>::infinity(), 120),
              static_cast<int>(OfflineIncomeHandler::kMaxTipPerMinute * 120.0f));
    EXPECT_EQ(OfflineIncomeHandler::TipFor(3e38f, 120),
              static_cast<int>(OfflineIncomeHandler::kMaxTipPerMinute * 120.0f));
}

// The held rate is also the one kept: an infinite rate would otherwise stay in the save and show
// as null in the state dump.
TEST(OfflineIncome, AStoredTipRateOutOfRangeIsKeptAsTheNearestWithAWarning) {
    const float kMax = OfflineIncomeHandler::kMaxTipPerMinute;
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto& [stored, kept] : {std::pair{inf, kMax}, std::pair{-inf, 0.0f}, std::pair{1e30f, kMax},
                                       std::pair{-2.0f, 0.0f}, std::pair{1.8f, 1.8f}}) {
        auto prefs = LeftAgo(hours{1});
        prefs->SetFloat("IncomeTipPerMinute", stored);
        LogCapture log;
        GameStart run(std::move(prefs), kNow);
        EXPECT_EQ(static_cast<float>(run.income().IncomeTipPerMinute), kept) << stored;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "saved IncomeTipPerMinute"), stored != kept) << stored;
        EXPECT_EQ(run.income().rewardValueTip, static_cast<int>(kept * 60.0f)) << stored;
    }
}

// The warning about a quit time it cannot read quotes it: a save edited to hold escape codes or
// megabytes there neither moves the terminal nor floods the log.
TEST(OfflineIncome, AnUnreadableQuitTimeShowsNoPanelAndTheRunStillCountsItsPlayTime) {
    const std::string hostile = "\x1b[2J\x1b]0;owned\x07" + std::string(1'000'000, '9');
    for (const std::string& stored :
         {std::string(), std::string("23/12/2026 07:05:00"), std::string("12/23/2026 7:05:00 AM"),
          std::string("garbage"), hostile}) {
        const std::string shown = stored.substr(0, 40);
        LogCapture log;
        GameStart run(Save(302, stored), kNow);
        EXPECT_FALSE(run.income().PanelOpen()) << "'" << shown << "'";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be read")) << "'" << shown << "'";
        for (const LogCapture::Line& line : log.lines()) {
            EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text.substr(0, 80);
            EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 80);
        }
        run.Play(4);
        EXPECT_GE(run.income().playTime, 4) << "'" << shown << "'";
        EXPECT_EQ(std::string(run.income().GameQuitTime).size(), 20u) << "rewritten as a moment";
    }
}

TEST(OfflineIncome, NoThanksPaysTheAmountsOnceAndTheGrantPaysThemTwice) {
    {
        GameStart run(LeftAgo(hours{2}), kNow);
        ASSERT_TRUE(run.Press("OfflineINcomeNoThanksClick"));
        EXPECT_EQ(run.cash(), 120);
        EXPECT_EQ(run.tip(), 39);
        EXPECT_FALSE(run.income().PanelOpen());
        EXPECT_FALSE(run.Press("OfflineINcomeNoThanksClick")) << "the panel is gone with its buttons";
        run.ui().Offline2XRewardSuccess();
        EXPECT_EQ(run.cash(), 120) << "a grant after the panel closed pays nothing";
    }
    {
        GameStart run(LeftAgo(hours{2}), kNow);
        run.Play(2);  // an ad has loaded
        ASSERT_TRUE(run.Press("Offline2XRewardClick"));
        EXPECT_TRUE(run.ads().rewardedOffline2X) << "an ad plays for it";
        EXPECT_TRUE(run.income().PanelOpen()) << "the panel waits for the ad";
        run.ui().Offline2XRewardSuccess();
        EXPECT_EQ(run.cash(), 240);
        EXPECT_EQ(run.tip(), 78);
        EXPECT_FALSE(run.income().PanelOpen());
        run.ui().Offline2XRewardSuccess();
        EXPECT_EQ(run.cash(), 240) << "the amounts are taken once";
    }
}

// What the ad service's frame step does once an ad pays: each set flag's grant, in its order.
// The shop's coins are stood in for by their 500, which the shop's own grant pays.
void GrantStep(GameStart& run) {
    AdManager& ads = run.ads();
    if (ads.rewardedOffline2X) run.ui().Offline2XRewardSuccess();
    ads.rewardedOffline2X = false;
    if (ads.rewardedCoin) DataHandler::Instance->Cash += 500;
    ads.rewardedCoin = false;
}

TEST(OfflineIncome, ADoubleTappedBeforeAnAdLoadedThenDeclinedIsNotPaidAgainByTheNextAd) {
    GameStart run(LeftAgo(hours{2}), kNow);
    ASSERT_TRUE(run.Press("Offline2XRewardClick"));  // no ad is ready: nothing shows
    ASSERT_TRUE(run.Press("OfflineINcomeNoThanksClick"));
    EXPECT_FALSE(run.ads().rewardedOffline2X) << "declining disarms the double";
    run.ads().rewardedCoin = true;  // the shop's coins offer, watched to the end
    GrantStep(run);
    EXPECT_EQ(run.cash(), 120 + 500);
    EXPECT_EQ(run.tip(), 39);
}

TEST(OfflineIncome, ACrashedRunIsPaidFromItsLastMinuteNotFromTheQuitBeforeIt) {
    std::optional<GameStart> first(std::in_place, LeftAgo(hours{1}), kNow);
    ASSERT_TRUE(first->Press("OfflineINcomeNoThanksClick"));
    ASSERT_EQ(first->cash(), 60);
    first->Play(300);
    const WallClock::TimePoint crashedAt = first->clock().Now();
    auto save = first->Crash();
    first.reset();  // a scene's managers leave their slots only as it is torn down
    GameStart next(std::move(save), crashedAt + minutes{5});
    ASSERT_TRUE(next.income().PanelOpen()) << "the crashed run lasted five minutes";
    EXPECT_GE(next.income().rewardValue, 5);
    EXPECT_LE(next.income().rewardValue, 6) << "paid from the crashed run's last minute";
}

TEST(OfflineIncome, OnlyARunOfFiveMinutesEarnsAtTheNextStart) {
    for (const int played : {299, 300}) {
        std::optional<GameStart> run(std::in_place, Save(0, ""), kNow);
        run->Play(played);
        ASSERT_EQ(run->income().playTime, played) << "one count a second";
        const WallClock::TimePoint quitAt = run->clock().Now();
        auto save = run->Quit();
        run.reset();
        EXPECT_EQ(save->GetString("GameQuitTime", ""), WallClock::Format(quitAt)) << "stored at quit";
        GameStart next(std::move(save), quitAt + hours{1});
        EXPECT_EQ(next.income().PanelOpen(), played >= 300) << played << " s played";
        if (next.income().PanelOpen()) {
            EXPECT_EQ(next.income().rewardValue, 60);
        }
    }
}

TEST(OfflineIncome, APauseStoresTheQuitTimeButResumingPaysNothing) {
    GameStart run(LeftAgo(hours{3}, 0), kNow);
    ASSERT_FALSE(run.income().PanelOpen());
    run.Play(100);
    run.scene().BroadcastPause(true);
    const std::string pausedAt = run.income().GameQuitTime;
    EXPECT_EQ(pausedAt, WallClock::Format(run.clock().Now()));
    const int counted = run.income().playTime;
    run.clock().Advance(hours{1});
    run.Play(90);
    EXPECT_EQ(std::string(run.income().GameQuitTime), pausedAt) << "nothing is refreshed in the background";
    EXPECT_EQ(run.income().playTime, counted) << "the background is not play time";
    run.scene().BroadcastPause(false);
    run.Play(2);
    EXPECT_FALSE(run.income().PanelOpen());
    EXPECT_EQ(run.cash(), 0);
    EXPECT_EQ(run.tip(), 0);
}

TEST(OfflineIncome, ItsFrameStepKeepsTheShopCountersOnTheSavedCashHoweverItChanged) {
    GameStart run(Save(0, ""), kNow);
    Text& cash = *run.ui().offers.totalCashTextShopScreen;
    Text& tip = *run.ui().offers.totalTipTextShopScreen;
    // Written behind the counters' back, as no payout path does it: only the frame step can catch it.
    DataHandler::Instance->Cash = 4321;
    DataHandler::Instance->Tip = 65;
    run.Play(1);
    EXPECT_EQ(cash.text, "4321");
    EXPECT_EQ(tip.text, "65");
}

}  // namespace
