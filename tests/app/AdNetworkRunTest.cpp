// The shipped ad network's terms as a player meets them in a running game: a rewarded video of
// 15 s, and no second one within 2 minutes of the last.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DumpFile.h"
#include "GameProcess.h"
#include "SavedGame.h"
#include "TempFolder.h"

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
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"IntroUpgrade", 1}}));  // the shop button shows
    dir.Write("ads.txt", kThreePresses);
    const GameResult run = GameProcess::Run(
        {"--headless", "--ads", "normal", "--data-dir", "data", "--seed", "3", "--script", "ads.txt"},
        dir.path());
    ASSERT_EQ(run.status, 0) << run.err;

    struct Moment {
        const char* dump;
        bool advertShown;
        int cash;
    };
    const Moment moments[] = {
        {"playing.json", true, 0},    // 14.5 s into the first ad
        {"paid.json", false, 500},    // 15.5 s in
        {"capped.json", false, 500},  // the second press found no ad
        {"again.json", true, 500},    // past the cap, the third press plays
        {"paidAgain.json", false, 1000},
    };
    for (const Moment& m : moments) {
        const json dump = ParseDump(dir, m.dump);
        ASSERT_FALSE(dump.is_discarded()) << m.dump;
        EXPECT_EQ(dump["ui"]["active"]["advertCard"], m.advertShown) << m.dump;
        EXPECT_EQ(dump["cash"], m.cash) << m.dump;
    }
}

// The build settings' terms have ranges, like every number the game reads from its files.
TEST(AdNetworkRun, ATermOutOfItsRangeStopsTheGameNamingTheEntryAndTheRange) {
    struct Case {
        const char* entry;
        json value;  // null: the entry is left out
        const char* says;
    };
    const Case cases[] = {
        {"rewardedAdSeconds", 0,
         "'rewardedAdSeconds' must be a number of at least 1 and at most 120, found 0"},
        {"rewardedAdSeconds", 120.5,
         "'rewardedAdSeconds' must be a number of at least 1 and at most 120, found 120.5"},
        {"rewardedAdSeconds", "15", "'rewardedAdSeconds' is missing or not a number"},
        {"rewardedAdCapSeconds", nullptr, "'rewardedAdCapSeconds' is missing or not a number"},
        {"rewardedAdCapSeconds", -1,
         "'rewardedAdCapSeconds' must be a number of at least 0 and at most 3600"},
        {"rewardedAdCapSeconds", 3601,
         "'rewardedAdCapSeconds' must be a number of at least 0 and at most 3600, found 3601"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " = " + c.value.dump());
        TempFolder dir;
        std::filesystem::create_directory(dir.path() / "assets");
        for (const char* file : {"city.json", "tuning.json"})
            dir.Write(std::string("assets/") + file,
                      TempFolder::ReadFile(std::string(COURIER_ASSETS_DIR "/") + file));
        json settings = json::parse(TempFolder::ReadFile(COURIER_ASSETS_DIR "/build-settings.json"));
        if (c.value.is_null()) {
            settings.erase(c.entry);
        } else {
            settings[c.entry] = c.value;
        }
        dir.Write("assets/build-settings.json", settings.dump());
        const GameResult run =
            GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "1"}, dir.path(),
                             {"/usr/bin/env", "COURIER_ASSETS=" + (dir.path() / "assets").string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("build-settings.json: " + std::string(c.says)), std::string::npos) << run.err;
    }
}

}  // namespace
