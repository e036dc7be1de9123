// The wall clock given on the command line: runs repeat to the byte, the quit time included, and
// the time away that the next start pays for is the difference of the clocks the runs were given.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DumpFile.h"
#include "GameProcess.h"
#include "TempFolder.h"

namespace {

GameResult RunAt(const TempFolder& dir, const std::string& clock, const std::string& seconds,
                 const std::string& dump) {
    return GameProcess::Run({"--headless", "--data-dir", "data", "--seed", "4", "--clock", clock, "--seconds",
                             seconds, "--dump-state", dump},
                            dir.path());
}

TEST(ClockRun, OneSeedSaveScriptAndClockGiveTheSameDumpQuitTimeIncluded) {
    TempFolder first, second;
    for (const TempFolder* dir : {&first, &second}) {
        dir->Write("run.txt", "goto-object HotDogStand/PickupArea 30\nwait 2.5\nstick 0 1 1\nwait 70\n");
        const GameResult run =
            GameProcess::Run({"--headless", "--data-dir", "data", "--seed", "5", "--clock",
                              "2026-12-23T07:05:00Z", "--script", "run.txt", "--dump-state", "end.json"},
                             dir->path());
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const std::string dump = first.Read("end.json");
    EXPECT_EQ(dump, second.Read("end.json"));
    const nlohmann::json end = nlohmann::json::parse(dump, nullptr, false);
    ASSERT_FALSE(end.is_discarded());
    // The clock moves on with game time: the quit time stored a minute into the run and at its end.
    const double seconds = end.at("time").get<double>();
    ASSERT_GT(seconds, 60.0);
    const int whole = static_cast<int>(seconds);
    char expected[32];
    std::snprintf(expected, sizeof expected, "2026-12-23T07:%02d:%02dZ", 5 + whole / 60, whole % 60);
    EXPECT_EQ(end.at("prefs").at("GameQuitTime"), expected);
}

TEST(ClockRun, TheNextStartPaysForTheDifferenceOfTheClocks) {
    TempFolder dir;
    // Long enough to earn offline income; the run's quit time is 07:00 plus its 310 s.
    ASSERT_EQ(RunAt(dir, "2026-12-23T07:00:00Z", "310", "first.json").status, 0);
    const nlohmann::json first = ParseDump(dir, "first.json");
    EXPECT_EQ(first.at("prefs").at("GameQuitTime"), "2026-12-23T07:05:10Z");
    const int rate = first.at("prefs").at("IncomeCashPerMinute").get<int>();
    ASSERT_GT(rate, 0);

    // 45 minutes and 50 seconds later: 45 whole minutes are paid.
    const GameResult second = RunAt(dir, "2026-12-23T07:51:00Z", "1", "second.json");
    ASSERT_EQ(second.status, 0) << second.err;
    const nlohmann::json offered = ParseDump(dir, "second.json");
    EXPECT_EQ(offered.at("offline").at("panel"), true);
    EXPECT_EQ(offered.at("offline").at("cash"), rate * 45) << offered.at("offline").dump();
}

TEST(ClockRun, AClockThatIsNotAnIsoUtcMomentIsRefused) {
    TempFolder dir;
    for (const char* bad : {"yesterday", "2026-12-23", "2026-02-30T00:00:00Z", "2026-12-23T07:05:00+01:00"}) {
        const GameResult run =
            GameProcess::Run({"--headless", "--data-dir", "data", "--clock", bad}, dir.path());
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find(std::string("--clock: '") + bad + "' is not"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
}

}  // namespace
