// The autoplay courier in the built game, with its report: it plays a fresh save as a player
// would, through the tutorial and onto the first unlock pad, answers the screens that stop play,
// plays a save with everything bought without a fault, and plays on without ads.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DumpFile.h"
#include "GameProcess.h"
#include "TempFolder.h"
#include "engine/prefs/Preferences.h"
#include "platform/WallClock.h"

namespace {

using nlohmann::json;

// A name that is not in the dump reads as closed, so a misspelt or renamed district fails the
// expectation instead of passing unnoticed.
bool DistrictOpen(const json& dump, const std::string& name) {
    for (const json& d : dump.at("districts")) {
        if (d.at("name") == name) return d.at("open").get<bool>();
    }
    return false;
}

// An aggregate filled by position, so the order of the fields is part of its use: {"180",
// {"--clock", "..."}, "7"} sets seconds, more and seed, and leaves report at its default. A new
// field belongs at the end.
struct AutoplayArgs {
    std::string seconds;
    std::vector<std::string> more;
    std::string seed = "1";
    std::string report = "report";
};

// A headless autoplay run on the save in dir/data, its dump in dir/end.json.
GameResult Autoplay(const TempFolder& dir, const AutoplayArgs& a) {
    // The paths are relative to the temp folder handed to Run, which is where the tests look for
    // the dump and the report afterwards.
    std::vector<std::string> args{"--headless",   "--autoplay", "--data-dir", "data",
                                  "--seed",       a.seed,       "--seconds",  a.seconds,
                                  "--dump-state", "end.json",   "--report",   a.report};
    // Extra options are added to the fixed ones and replace none. The parser refuses an option
    // given twice, so another seed or report folder goes through its own field and not through
    // more.
    args.insert(args.end(), a.more.begin(), a.more.end());
    return GameProcess::Run(args, dir.path());
}

// Returns a pointer into summary, good only while that object lives and is unchanged, so never
// pass a temporary. The first purchase of that name is found; nullptr means there was none.
const json* Bought(const json& summary, const std::string& what) {
    for (const json& p : summary.at("purchases")) {
        if (p.at("what") == what) return &p;
    }
    return nullptr;
}

// Tells a vehicle by the lack of a space in its name, so "district 1.1" does not count. A vehicle
// whose name held a space would be missed here.
bool BoughtAVehicle(const json& summary) {
    for (const json& p : summary.at("purchases")) {
        const std::string what = p.at("what");
        if (what.find(' ') == std::string::npos) return true;  // a vehicle goes by its bare name
    }
    return false;
}

// A newline at the end of the text adds no empty line: "a\nb\n" gives two entries and an empty
// text gives none. The row counts below rely on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The last column of a timeline row: the ads watched so far.
int LastField(const std::string& row) {
    // Takes what follows the last comma, so "660,12,3" gives 3. A row without a comma is read
    // whole, because npos + 1 wraps to 0. stoi throws on text that is not a number, so the header
    // row must not be passed.
    return std::stoi(row.substr(row.rfind(',') + 1));
}

// Error lines other than the diagnostics the game writes at error level in normal play.
std::vector<std::string> FaultLines(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(log)) {
        if (!line.starts_with("[error]")) continue;
        // Each exempt message is matched by its fixed end or its fixed beginning, so the part that
        // varies does not matter. Rewording one of them in the game makes it count as a fault
        // here.
        if (line.ends_with("CustomerFoodCount") || line.starts_with("[error] Speed Up enable here") ||
            line.starts_with("[error] Tutorial customer at"))
            continue;
        out.push_back(line);
    }
    return out;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A save with every row of the hub at its cap, every vehicle bought to its last level, every
// district open and the intros over, the levels taken from the tuning the game reads.
void SeedEverythingBought(const TempFolder& dir) {
    std::ifstream file(std::filesystem::path(COURIER_ASSETS_DIR) / "tuning.json");
    const json tuning = json::parse(file);
    // The folder must be the one Autoplay passes as --data-dir. The store is released when this
    // function returns, before the game process opens the same save.
    const std::unique_ptr<Preferences> prefs = Preferences::Open(dir.path() / "data", nullptr);
    ASSERT_NE(prefs, nullptr);
    // The cap of a row is the number of entries in its tuning table, so a table of five entries is
    // saved as level 5, one past its last index.
    const auto rows = [&tuning](const char* table) { return static_cast<int>(tuning.at(table).size()); };
    // Only the first entry spells out std::pair: it fixes the element type of the list, and the
    // braces after it convert to that type.
    for (const auto& [key, table] : {std::pair{"PlayerCapacityUpgradeInt", "carryingCapacityListPlayer"},
                                     {"PlayerStaleTimeUpgradeInt", "staleTimeListPlayer"},
                                     {"PlayerCoolDownUpgradeInt", "countDownListPlayer"},
                                     {"CurrentEmployeeListStaff", "employeeListStaff"},
                                     {"CurrentStaleTimeStaff", "staleTimeListStaff"},
                                     {"CurrentCountDownStaff", "countDownListStaff"}}) {
        ASSERT_TRUE(prefs->SetInt(key, rows(table)));
    }
    const json& vehicles = tuning.at("vehicleClass");
    // Matched to vehicleClass by position, so the order must follow the tuning file, which may
    // hold no more vehicles than there are keys here.
    const char* keys[] = {"CurrentVehiclesSkateBoard", "CurrentVehiclesMotorCycle", "CurrentVehiclesScooter",
                          "CurrentVehiclesBike",       "CurrentVehiclesCar",        "CurrentVehiclesVan"};
    for (size_t slot = 0; slot < vehicles.size(); ++slot)
        ASSERT_TRUE(prefs->SetInt(keys[slot], static_cast<int>(vehicles[slot].at("upgrades").size())));
    // The last upgrade's figure is added once to the default, not summed over the levels: a
    // default of 4 with a last upgrade of 6 gives 10.
    const json& van = vehicles.back();
    const int capacity = van.at("defaultCapacityFoodItem").get<int>() +
                         van.at("upgrades").back().at("capacityOfFoodItem").get<int>();
    // CurrentVehicle must name the same vehicle the capacity was worked out for, the last in the
    // tuning, so the two values change together.
    ASSERT_TRUE(prefs->SetString(
        "PlayerDataString",
        "{\"CurrentVehicle\":6,\"CurrentCarryingCapacityPlayer\":" + std::to_string(capacity) + "}"));
    // Cash and tips are left in hand, so a run on this save that buys nothing does so for want of
    // anything to buy, not for want of money.
    for (const auto& [key, value] : {std::pair{"UnlockCityCount", 5},
                                     {"ShowCustomerTutorial", 5},
                                     {"IntroUnLockBlock", 1},
                                     {"IntroUpgrade", 1},
                                     {"Cash", 5000},
                                     {"Tip", 5000}}) {
        ASSERT_TRUE(prefs->SetInt(key, value));
    }
}

// One run, kept single: it is the slowest of the suite under the sanitizers. Eleven minutes, so
// that the rating prompt, due after ten, comes and is answered too.
TEST(AutoplayRun, TenMinutesFromAFreshSaveFinishTheTutorialAndBuyTheFirstDistrict) {
    TempFolder dir;
    const GameResult run = Autoplay(dir, {"660", {}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json end = ParseDump(dir, "end.json");
    EXPECT_EQ(end.at("prefs").at("ShowCustomerTutorial"), 5) << "every guided customer served";
    EXPECT_TRUE(DistrictOpen(end, "1.1"));
    EXPECT_EQ(end.at("prefs").at("RatingDone"), 2) << "the rating prompt came and was answered 'Not now'";
    // The dump is taken at the end of the run, so a banner or the hub still open at that moment
    // fails here even if it would have been answered a little later.
    for (const char* banner : {"partyOrderAdPanel", "vipAdPanel", "speedUpAdPanel", "dilevryHubScreen"}) {
        EXPECT_EQ(end.at("ui").at("active").at(banner), false) << banner;
    }
    EXPECT_NE(run.err.find("Autoplay: buying district 1.1"), std::string::npos) << run.err;
    const json& prefs = end.at("prefs");
    // Any one of the three is enough, since which row comes first is the courier's choice. The
    // vehicle is judged by searching the saved JSON text for the value 0, so the match depends on
    // that text having no space after the colon.
    const bool boughtInTheHub =
        prefs.at("PlayerCapacityUpgradeInt").get<int>() > 0 ||
        prefs.at("CurrentEmployeeListStaff").get<int>() > 0 ||
        prefs.at("PlayerDataString").get<std::string>().find("\"CurrentVehicle\":0") == std::string::npos;
    EXPECT_TRUE(boughtInTheHub) << "a row of the hub bought through its buttons: " << prefs.dump();
    EXPECT_NE(run.err.find("Autoplay: watching an ad for"), std::string::npos) << "ads are taken by default";

    // The report tells the same story.
    const json summary = ParseDump(dir, "report/summary.json");
    const json* district = Bought(summary, "district 1.1");
    ASSERT_NE(district, nullptr) << summary.dump(2);
    EXPECT_GT(district->at("price").get<int>(), 0);
    // Compared without a tolerance: both figures have to come from the same recorded moment.
    EXPECT_EQ(summary.at("district11At"), district->at("time"));
    EXPECT_LE(summary.at("district11At").get<double>(), 660.0);
    EXPECT_GT(summary.at("deliveriesPerMinute").get<double>(), 0.0);
    const std::vector<std::string> timeline = Lines(dir.Read("report/timeline.csv"));
    // 660 / 10 gives 66 steps, and the row at 0 makes 67.
    ASSERT_EQ(timeline.size(), 1u + 67u) << "a header, then a row per 10 s from 0 to 660";
    EXPECT_TRUE(timeline.front().starts_with("time,cash,tips,cashPerMinute")) << timeline.front();
    EXPECT_TRUE(timeline.back().starts_with("660,")) << timeline.back();
    EXPECT_GT(LastField(timeline.back()), 0) << "the ads watched are counted: " << timeline.back();
    const std::string chart = dir.Read("report/report.svg");
    EXPECT_TRUE(chart.starts_with("<svg")) << chart.substr(0, 80);
    // Holds only while the chart uses title elements for purchase marks and nothing else.
    EXPECT_EQ(Count(chart, "<title>"), summary.at("purchases").size()) << "a mark for each purchase";
}

// Each run gets its own empty folder, so neither starts from the other's save. The clock is fixed
// as well as the seed, because the save keeps wall-clock times. The files are compared as text, so
// even a change in number formatting between the runs would show.
TEST(AutoplayRun, OneSeedAndClockPlayTheSameGameTwice) {
    TempFolder first, second;
    for (const TempFolder* dir : {&first, &second}) {
        const GameResult run = Autoplay(*dir, {"180", {"--clock", "2026-12-23T07:00:00Z"}, "7"});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(first.Read("end.json"), second.Read("end.json"));
    EXPECT_EQ(first.Read("report/summary.json"), second.Read("report/summary.json"));
    EXPECT_EQ(first.Read("report/timeline.csv"), second.Read("report/timeline.csv"));
}

TEST(AutoplayRun, TheOfflinePanelIsAnsweredNoThanksAfterAMomentToReadIt) {
    TempFolder dir;
    const WallClock::TimePoint clock = *WallClock::Parse("2026-12-23T10:00:00Z");
    {
        // The save is written in a block of its own so that the store is closed before the game
        // opens it. The quit time lies three hours before the run's clock, at 07:00, which gives
        // the start an absence to pay for.
        const std::unique_ptr<Preferences> prefs = Preferences::Open(dir.path() / "data", nullptr);
        ASSERT_NE(prefs, nullptr);
        ASSERT_TRUE(prefs->SetInt("playTime", 300));
        ASSERT_TRUE(prefs->SetString("GameQuitTime", WallClock::Format(clock - std::chrono::hours{3})));
    }
    // The first dump, at 0.2 s, must still find the panel open; the two seconds after it give the
    // courier time to answer. The script sets the length of this run, so no --seconds is given.
    dir.Write("run.txt", "wait 0.2\ndump shown.json\nwait 2\n");
    const GameResult run =
        GameProcess::Run({"--headless", "--autoplay", "--data-dir", "data", "--seed", "1", "--clock",
                          WallClock::Format(clock), "--script", "run.txt", "--dump-state", "end.json"},
                         dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ParseDump(dir, "shown.json").at("offline").at("panel"), true)
        << "not pressed in the first frame";
    const json end = ParseDump(dir, "end.json");
    EXPECT_EQ(end.at("offline").at("panel"), false);
    // An exact sum, so a second payment or the doubled reward of the ad would both fail it.
    EXPECT_EQ(end.at("tip"), 39) << "taken once, without the ad";
    EXPECT_NE(run.err.find("Autoplay: pressed OfflineINcomeNoThanksClick"), std::string::npos) << run.err;
}

// Nothing is left to buy: the courier only serves, and every ad offer it may take still works.
TEST(AutoplayRun, WithEverythingBoughtItServesTenMinutesWithoutAFault) {
    TempFolder dir;
    SeedEverythingBought(dir);
    const GameResult run = Autoplay(dir, {"600", {}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FaultLines(run.err), std::vector<std::string>{});
    EXPECT_EQ(run.err.find("Autoplay: buying"), std::string::npos) << "nothing left to buy";
    const json summary = ParseDump(dir, "report/summary.json");
    EXPECT_EQ(summary.at("purchases"), json::array());
    // Zero is the time of the start itself: the report must see that everything is owned without
    // waiting for a purchase.
    EXPECT_EQ(summary.at("everythingAt"), 0.0) << "owned from the start";
    EXPECT_EQ(summary.at("allVehiclesAt"), 0.0);
    EXPECT_GT(summary.at("deliveriesPerMinute").get<double>(), 2.0) << "it serves";
}

// Progress must not depend on rewards from ads. The absence of ads is checked three ways: no log
// line of watching one, no press of a ShowAds button, and a final ad count of 0.
TEST(AutoplayRun, HalfAnHourWithoutAdsBuysTheFirstDistrictAndAVehicle) {
    TempFolder dir;
    const GameResult run = Autoplay(dir, {"1800", {"--ads", "never"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json summary = ParseDump(dir, "report/summary.json");
    EXPECT_NE(Bought(summary, "district 1.1"), nullptr) << summary.dump(2);
    EXPECT_TRUE(BoughtAVehicle(summary)) << summary.dump(2);
    EXPECT_EQ(run.err.find("Autoplay: watching an ad"), std::string::npos);
    EXPECT_EQ(run.err.find("ShowAds"), std::string::npos) << "every banner declined";
    const std::vector<std::string> timeline = Lines(dir.Read("report/timeline.csv"));
    // Has to stop the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(timeline.empty());
    EXPECT_EQ(LastField(timeline.back()), 0) << "no ad watched: " << timeline.back();
}

// Stopped from outside, the run ends as a quit does and still leaves its report, in a folder
// it made; a folder that cannot be made is refused before the run.
TEST(AutoplayRun, TheReportIsWrittenWhenTheRunIsStoppedAndRefusedWhereItCannotBe) {
    TempFolder dir;
    // A day of game time is the longest run the command line accepts, so the run is still going
    // when the signal comes.
    GameProcess game = GameProcess::Start({"--headless", "--autoplay", "--data-dir", "data", "--seed", "1",
                                           "--seconds", "86400", "--report", "deep/report"},
                                          dir.path());
    // Waits up to 100 x 50 ms, five seconds, for the event file that shows the game is running.
    // Running out of time is not a failure in itself; the checks below then decide.
    for (int i = 0; i < 100 && !std::filesystem::exists(dir.path() / "data" / "events.jsonl"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::optional<pid_t> pid = game.GamePid();
    ASSERT_TRUE(pid.has_value());
    ASSERT_EQ(kill(*pid, SIGTERM), 0);
    // Wait for the process to end before reading the report, which is written on the way out.
    const GameResult stopped = game.Wait();
    EXPECT_EQ(stopped.status, 0) << stopped.err;
    const json summary = ParseDump(dir, "deep/report/summary.json");
    EXPECT_TRUE(summary.contains("purchases")) << summary.dump();
    EXPECT_FALSE(dir.Read("deep/report/timeline.csv").empty());

    // A plain file stands where the parent folder would have to be, so 'taken/report' cannot be
    // created.
    dir.Write("taken", "a file, not a folder");
    const GameResult refused = Autoplay(dir, {"1", {}, "1", "taken/report"});
    // Status 1, not the 2 of a malformed command line: the option is well formed, but its folder
    // cannot be used.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--report: cannot write into 'taken/report'"), std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.err.find("Headless run"), std::string::npos) << "refused before the run";
}

}  // namespace
