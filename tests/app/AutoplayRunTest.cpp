// The autoplay courier in the built game: it plays a fresh save as a player would, through the
// tutorial and onto the first unlock pad, and answers the screens that stop play.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DumpFile.h"
#include "GameProcess.h"
#include "TempFolder.h"
#include "engine/prefs/Preferences.h"
#include "platform/WallClock.h"

namespace {

using nlohmann::json;

bool DistrictOpen(const json& dump, const std::string& name) {
    for (const json& d : dump.at("districts")) {
        if (d.at("name") == name) return d.at("open").get<bool>();
    }
    return false;
}

// One run, kept single: it is the slowest of the suite under the sanitizers. Eleven minutes, so
// that the rating prompt, due after ten, comes and is answered too.
TEST(AutoplayRun, TenMinutesFromAFreshSaveFinishTheTutorialAndBuyTheFirstDistrict) {
    TempFolder dir;
    const GameResult run = GameProcess::Run({"--headless", "--autoplay", "--data-dir", "data", "--seed", "1",
                                             "--seconds", "660", "--dump-state", "end.json"},
                                            dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const json end = ParseDump(dir, "end.json");
    EXPECT_EQ(end.at("prefs").at("ShowCustomerTutorial"), 5) << "every guided customer served";
    EXPECT_TRUE(DistrictOpen(end, "1.1"));
    EXPECT_EQ(end.at("prefs").at("RatingDone"), 2) << "the rating prompt came and was answered 'Not now'";
    for (const char* banner : {"partyOrderAdPanel", "vipAdPanel", "speedUpAdPanel", "dilevryHubScreen"}) {
        EXPECT_EQ(end.at("ui").at("active").at(banner), false) << banner;
    }
    EXPECT_NE(run.err.find("Autoplay: buying district 1.1"), std::string::npos) << run.err;
    const json& prefs = end.at("prefs");
    const bool boughtInTheHub =
        prefs.at("PlayerCapacityUpgradeInt").get<int>() > 0 ||
        prefs.at("CurrentEmployeeListStaff").get<int>() > 0 ||
        prefs.at("PlayerDataString").get<std::string>().find("\"CurrentVehicle\":0") == std::string::npos;
    EXPECT_TRUE(boughtInTheHub) << "a row of the hub bought through its buttons: " << prefs.dump();
}

TEST(AutoplayRun, OneSeedAndClockPlayTheSameGameTwice) {
    TempFolder first, second;
    for (const TempFolder* dir : {&first, &second}) {
        const GameResult run =
            GameProcess::Run({"--headless", "--autoplay", "--data-dir", "data", "--seed", "7", "--clock",
                              "2026-12-23T07:00:00Z", "--seconds", "120", "--dump-state", "end.json"},
                             dir->path());
        ASSERT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(first.Read("end.json"), second.Read("end.json"));
}

TEST(AutoplayRun, TheOfflinePanelIsAnsweredNoThanksAfterAMomentToReadIt) {
    TempFolder dir;
    const WallClock::TimePoint clock = *WallClock::Parse("2026-12-23T10:00:00Z");
    {
        const std::unique_ptr<Preferences> prefs = Preferences::Open(dir.path() / "data", nullptr);
        ASSERT_NE(prefs, nullptr);
        ASSERT_TRUE(prefs->SetInt("playTime", 300));
        ASSERT_TRUE(prefs->SetString("GameQuitTime", WallClock::Format(clock - std::chrono::hours{3})));
    }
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
    EXPECT_EQ(end.at("tip"), 39) << "taken once, without the ad";
    EXPECT_NE(run.err.find("Autoplay: pressed OfflineINcomeNoThanksClick"), std::string::npos) << run.err;
}

}  // namespace
