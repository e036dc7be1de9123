// Whole runs of the game binary on the real city, played by script as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "TempFolder.h"

namespace {

nlohmann::json Dump(const TempFolder& dir, const char* name) {
    return nlohmann::json::parse(dir.Read(name), nullptr, false);
}

GameResult Play(const TempFolder& dir, const std::string& script, const std::string& seed = "5") {
    dir.Write("run.txt", script);
    return GameProcess::Run({"--headless", "--data-dir", "data", "--seed", seed, "--script", "run.txt",
                             "--dump-state", "end.json"},
                            dir.path());
}

// Walk to a first-district restaurant, take a load, walk to the customer it placed.
constexpr const char* kFirstDelivery =
    "goto-object HotDogStand/PickupArea 30\n"
    "wait 2.5\n"
    "goto-object HotDogStand/CustomerSpot 30\n"
    "wait 2.5\n";

TEST(Playthrough, AFreshGameDoesTheTutorialsFirstDelivery) {
    TempFolder dir;
    const GameResult run = Play(dir, kFirstDelivery);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dump = Dump(dir, "end.json");
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_GT(dump["cash"].get<int>(), 0);
    EXPECT_EQ(dump["prefs"]["ShowCustomerTutorial"], 1);
    EXPECT_EQ(dump["prefs"]["Shop1"], "Open") << "the restaurant's introduction is over";
    EXPECT_EQ(dump["feedback"]["sounds"], (nlohmann::json{"order-collected", "delivery-success"}));
}

TEST(Playthrough, SameSeedAndScriptGiveTheSameDump) {
    TempFolder first, second;
    const std::string script = std::string(kFirstDelivery) + "stick 0 1 1\nwait 3\n";
    ASSERT_EQ(Play(first, script).status, 0);
    ASSERT_EQ(Play(second, script).status, 0);
    EXPECT_EQ(first.Read("end.json"), second.Read("end.json"));
}

TEST(Playthrough, TheStickMovesTheCourierAsThePlayerSeesIt) {
    struct Case {
        const char* stick;
        int axis;  // 0 = x, 2 = z
        double sign;
    };
    // Back towards the street: ahead of the start stands the first restaurant.
    for (Case c : {Case{"stick 0 -1 1", 0, -1.0}, Case{"stick 1 0 1", 2, -1.0}}) {
        TempFolder dir;
        ASSERT_EQ(Play(dir, std::string("dump start.json\n") + c.stick + "\n").status, 0);
        const double before = Dump(dir, "start.json")["player"]["position"][c.axis].get<double>();
        const double after = Dump(dir, "end.json")["player"]["position"][c.axis].get<double>();
        EXPECT_NEAR((after - before) * c.sign, 7.5, 0.5) << c.stick << ": 0.15 a step on foot, 50 steps";
    }
}

TEST(Playthrough, BadCityDataStopsTheGameWithStatusOne) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "assets");
    dir.Write("assets/city.json", "{\"districts\": []}");
    dir.Write("assets/tuning.json", "{}");
    dir.Write("assets/build-settings.json", TempFolder::ReadFile(COURIER_ASSETS_DIR "/build-settings.json"));
    const GameResult run =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "1"}, dir.path(),
                         {"/usr/bin/env", "COURIER_ASSETS=" + (dir.path() / "assets").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("city.json"), std::string::npos) << run.err;
}

}  // namespace
