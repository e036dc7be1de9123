// The shipped ad network's terms as a player meets them in a running game: a rewarded video of
// 15 s, and no second one within 2 minutes of the last.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DumpFile.h"
#include "GameProcess.h"
#include "TempFolder.h"
#include "engine/prefs/Preferences.h"

namespace {

using nlohmann::json;

// The shop's coin button, pressed at 4 s, again at 19.5 s (just after the first ad paid) and at
// 169.5 s. The network reports no fill until 124 s; the game then asks again at its next retry,
// which comes at most a minute later.
constexpr const char* kThreePresses =
    "wait 4\npress ShopButtonClick\nwait 0.5\npress ShowAdsForCoin\n"
    "wait 14\ndump playing.json\n"
    "wait 1\ndump paid.json\n"
    "press ShowAdsForCoin\nwait 20\ndump capped.json\n"
    "wait 130\npress ShowAdsForCoin\nwait 14\ndump again.json\n"
    "wait 1\ndump paidAgain.json\n";

TEST(AdNetworkRun, TheShopCoinAdLastsFifteenSecondsAndComesOnceEveryTwoMinutes) {
    TempFolder dir;
    {
        const std::unique_ptr<Preferences> prefs = Preferences::Open(dir.path() / "data", nullptr);
        ASSERT_NE(prefs, nullptr);
        ASSERT_TRUE(prefs->SetInt("IntroUpgrade", 1));  // the shop button shows
    }
    dir.Write("ads.txt", kThreePresses);
    const GameResult run = GameProcess::Run(
        {"--headless", "--ads", "normal", "--data-dir", "data", "--seed", "3", "--script", "ads.txt"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;

    struct Moment {
        const char* dump;
        bool advertShown;
        int cash;
    };
    const Moment moments[] = {
        {"playing.json", true, 0},     // 14.5 s into the first ad
        {"paid.json", false, 500},     // 15.5 s in
        {"capped.json", false, 500},   // the second press found no ad
        {"again.json", true, 500},     // past the cap, the third press plays
        {"paidAgain.json", false, 1000},
    };
    for (const Moment& m : moments) {
        const json dump = ParseDump(dir, m.dump);
        ASSERT_FALSE(dump.is_discarded()) << m.dump;
        EXPECT_EQ(dump["ui"]["active"]["advertCard"], m.advertShown) << m.dump;
        EXPECT_EQ(dump["cash"], m.cash) << m.dump;
    }
}

}  // namespace
