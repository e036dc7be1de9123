// The built game pays for time away: a save left three hours ago after a five-minute run offers
// two hours' income in the panel, and "No thanks" credits it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DumpFile.h"
#include "GameProcess.h"
#include "SavedGame.h"
#include "TempFolder.h"
#include "platform/WallClock.h"

namespace {

// A quit three hours before now, as the save stores times.
std::string ThreeHoursAgo() {
    return WallClock::Format(WallClock().Now() - std::chrono::hours{3});
}

using nlohmann::json;

TEST(OfflineIncomeRun, ASaveLeftThreeHoursAgoOffersTwoHoursAndNoThanksCreditsThem) {
    TempFolder dir;
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"playTime", 300}, {"GameQuitTime", ThreeHoursAgo()}}));
    dir.Write("take.txt", "wait 0.5\ndump offered.json\npress OfflineINcomeNoThanksClick\nwait 0.2\nquit\n");
    const GameResult run = GameProcess::Run({"--headless", "--data-dir", "data", "--seed", "3", "--script",
                                             "take.txt", "--dump-state", "end.json"},
                                            dir.path());
    ASSERT_EQ(run.status, 0) << run.err;

    const json offered = ParseDump(dir, "offered.json");
    EXPECT_EQ(offered.at("offline"), (json{{"panel", true}, {"cash", 120}, {"tip", 39}})) << offered.dump();
    EXPECT_EQ(offered.at("ui").at("active").at("offlineIncomePanel"), true);
    EXPECT_EQ(offered.at("ui").at("active").at("splash"), true) << "the splash covers the first seconds";
    EXPECT_EQ(offered.at("cash"), 0);

    const json end = ParseDump(dir, "end.json");
    EXPECT_EQ(end.at("offline").at("panel"), false);
    EXPECT_EQ(end.at("cash"), 120);
    EXPECT_EQ(end.at("tip"), 39);
    EXPECT_EQ(end.at("prefs").at("playTime"), 0) << "a fresh count for this run";
    EXPECT_EQ(end.at("ui").at("active").at("ratingBox"), false);
}

// The offer stands until the panel is answered: a run that ends with it still open, by a kill
// or by a quit, leaves it for the next start whole.
TEST(OfflineIncomeRun, AnOfferLeftOpenByAKillOrAQuitIsOfferedAgain) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        TempFolder dir;
        ASSERT_TRUE(SeedSave(dir.path() / "data", {{"playTime", 300}, {"GameQuitTime", ThreeHoursAgo()}}));
        const std::vector<std::string> args = {"--headless", "--data-dir", "data",      "--seed",
                                               "3",          "--script",   "script.txt"};
        dir.Write("script.txt", "wait 1.5\ndump offered.json\nwait 20\n");
        if (killed) {
            const GameResult run = GameProcess::RunKilledAt(args, dir.path(), "offered.json");
            ASSERT_NE(run.status, 0) << "the run ended before the kill";
        } else {
            dir.Write("script.txt", "wait 1.5\ndump offered.json\nquit\n");
            ASSERT_EQ(GameProcess::Run(args, dir.path()).status, 0);
        }
        EXPECT_EQ(ParseDump(dir, "offered.json").at("offline").at("panel"), true);

        dir.Write("script.txt",
                  "wait 0.5\ndump again.json\npress OfflineINcomeNoThanksClick\nwait 0.2\nquit\n");
        std::vector<std::string> taken = args;
        taken.insert(taken.end(), {"--dump-state", "end.json"});
        const GameResult run = GameProcess::Run(taken, dir.path());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ParseDump(dir, "again.json").at("offline"),
                  (json{{"panel", true}, {"cash", 120}, {"tip", 39}}));
        const json end = ParseDump(dir, "end.json");
        EXPECT_EQ(end.at("cash"), 120);
        EXPECT_EQ(end.at("prefs").at("playTime"), 0) << "answered, the count starts afresh";
    }
}

}  // namespace
