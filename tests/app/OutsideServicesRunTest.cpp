// Runs of the game binary with its outside services: the events log in the data folder and the
// settings' account buttons.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "TempFolder.h"

namespace {

// Parses one JSON value per line. With exceptions off, a malformed or blank line becomes a
// discarded value in the list instead of throwing, so the caller's is_object() check fails and
// prints the whole log.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line, nullptr, false));
    return out;
}

TEST(OutsideServicesRun, TheBannerImpressionIsLoggedFiveSecondsAfterStartUpWithNoKeyAnywhere) {
    TempFolder dir;
    // Seven simulated seconds leave room for the impression expected just after second 6, and end
    // well before a second one could be mistaken for it at the same spacing of 5 s.
    const GameResult run = GameProcess::Run({"--headless", "--data-dir", "data", "--seed", "3", "--seconds",
                                             "7", "--log", "game.log", "--dump-state", "end.json"},
                                            dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dump = nlohmann::json::parse(dir.Read("end.json"), nullptr, false);
    EXPECT_EQ(dump["ui"]["active"]["bannerStrip"], true);
    EXPECT_EQ(dump["ui"]["active"]["advertCard"], false);

    struct stat info {};
    ASSERT_EQ(::stat((dir.path() / "data/events.jsonl").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving only the permissions to
    // compare.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "readable by its owner only";

    const std::string events = dir.Read("data/events.jsonl");
    int banners = 0;
    for (const nlohmann::json& line : Lines(events)) {
        ASSERT_TRUE(line.is_object()) << events;
        // A record without an "event" key yields the empty default and is skipped like other kinds
        // of event, so only revenue records are counted and checked.
        if (line.value("event", "") != "af_revenue") continue;
        ++banners;
        EXPECT_EQ(line["sdk"], "attribution");
        EXPECT_EQ(line["params"]["ad_type"], "BannerAd");
        EXPECT_EQ(line["params"]["placement"], "Bottom");
        EXPECT_EQ(line["params"]["ad_unit"], "<bannerAdUnit>") << "named, never shown as itself";
        // The network is up about 1 s into the run; the banner follows 5 s later.
        EXPECT_GT(line["time"].get<double>(), 6.0);
        EXPECT_LT(line["time"].get<double>(), 6.2);
    }
    EXPECT_EQ(banners, 1) << events;

    const nlohmann::json settings =
        nlohmann::json::parse(TempFolder::ReadFile(COURIER_ASSETS_DIR "/build-settings.json"));
    const std::string log = dir.Read("game.log");
    // Finding a known line first proves the log was written; otherwise the searches below would
    // pass on an empty log.
    EXPECT_NE(log.find("Ads are Initialized.."), std::string::npos) << log;
    for (const char* key : {"adSdkKey", "bannerAdUnit", "rewardedAdUnit", "attributionApiKey",
                            "analyticsGameKey", "analyticsSecretKey", "socialAppId"}) {
        const std::string secret = settings.at(key).get<std::string>();
        // Searching for an empty string finds it at position 0 of any text, so an empty setting
        // would be reported below as a leak. Stopping here names the real cause.
        ASSERT_FALSE(secret.empty()) << key;
        EXPECT_EQ(events.find(secret), std::string::npos) << key << " in events.jsonl";
        EXPECT_EQ(log.find(secret), std::string::npos) << key << " in the log";
        EXPECT_EQ((run.out + run.err).find(secret), std::string::npos) << key << " on the console";
    }
}

TEST(OutsideServicesRun, TheSettingsAccountButtonsToastWhatTheSocialServiceDid) {
    TempFolder dir;
    // The script writes the dump itself as its last step, so no --dump-state is passed. The waits
    // after each press give the service's answer time to arrive before the next button or the
    // dump.
    dir.Write(
        "s.txt",
        "wait 1\npress SettingButton\npress SettingGameCenterButton\nwait 3\n"
        "press SettingSocialLoginButton\nwait 3\npress SettingAppleLoginButton\nwait 1\ndump end.json\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seed", "3", "--script", "s.txt"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dump = nlohmann::json::parse(dir.Read("end.json"), nullptr, false);
    const nlohmann::json& toasts = dump.at("ui").at("toasts");
    const std::vector<std::string> expected{"Leaderboards: you are the only courier so far",
                                            "Signed in to the social network", "Signed in with your account"};
    // Each text may stand anywhere among the toasts, so other toasts and their order do not
    // matter.
    for (const std::string& text : expected) {
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), text), toasts.end()) << text << " in " << toasts;
    }
    const std::string events = dir.Read("data/events.jsonl");
    // A plain substring search: it shows that each call left a trace, not how often or with which
    // parameters.
    for (const char* event : {"showLeaderboard", "logInSocial", "logInAccount"}) {
        EXPECT_NE(events.find(event), std::string::npos) << event;
    }
}

}  // namespace
