// Whole runs of the game binary on the real city, played by script as a player would.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "GameProcess.h"
#include "SavedGame.h"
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
    // The music as the splash ends, sound being on in a fresh game.
    EXPECT_EQ(dump["feedback"]["sounds"], (nlohmann::json{"order-collected", "delivery-success", "music"}));
}

// Three loads of hot dogs, one served, and the next guided customer (seed 2) wants ice cream:
// the ice-cream pickup refuses a fourth entry and nobody wants hot dogs. The bin frees the courier.
TEST(Playthrough, ThreeLoadsOfOneFoodNoLongerLockTheTutorial) {
    TempFolder dir;
    const GameResult run = Play(dir,
                                "goto-object HotDogStand/PickupArea 30\nwait 6.5\n"
                                "goto-object HotDogStand/CustomerSpot 30\nwait 1\n"
                                "goto-object IceCreamParlour/PickupArea 30\nwait 2.5\n"
                                "dump locked.json\n"
                                "goto-object FoodBin 30\nwait 1.5\n"
                                "dump freed.json\n"
                                "goto-object IceCreamParlour/PickupArea 30\nwait 2.5\n"
                                "goto-object Block_1/IntroPoses/IntroSpot0 30\nwait 1\n",
                                "2");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json locked = Dump(dir, "locked.json");
    ASSERT_FALSE(locked.is_discarded());
    EXPECT_EQ(locked["carried"],
              nlohmann::json::parse(R"([{"food":"HotDog","count":4},{"food":"HotDog","count":5},
                                                           {"food":"HotDog","count":5}])"))
        << "the served customer took one portion of the oldest entry";
    for (const nlohmann::json& c : locked["customers"]) {
        if (!c["served"].get<bool>()) {
            EXPECT_EQ(c["food"], "IceCream") << "nobody waits for hot dogs";
        }
    }
    EXPECT_EQ(locked["ui"]["toasts"].back(), "You can pick max 3 type of food!");

    const nlohmann::json freed = Dump(dir, "freed.json");
    EXPECT_EQ(freed["carried"], nlohmann::json::array());
    EXPECT_EQ(freed["boxes"], 0);
    EXPECT_EQ(freed["ui"]["toasts"].back(), "Thrown away: Hot dog x14") << "the toast names what went";
    EXPECT_EQ(freed["feedback"]["sounds"].back(), "orders-thrown-away");
    EXPECT_EQ(freed["feedback"]["haptics"].back(), "soft");

    const nlohmann::json end = Dump(dir, "end.json");
    EXPECT_EQ(end["prefs"]["ShowCustomerTutorial"], 2)
        << "the ice cream was fetched and the guided customer served";
}

TEST(Playthrough, SameSeedAndScriptGiveTheSameDump) {
    TempFolder first, second;
    const std::string script = std::string(kFirstDelivery) + "stick 0 1 1\nwait 3\n";
    ASSERT_EQ(Play(first, script).status, 0);
    ASSERT_EQ(Play(second, script).status, 0);
    // The one outside input besides the seed, the data and the script: the moment the game was
    // left, which is the machine's wall clock.
    const auto withoutTheWallClock = [](const TempFolder& dir) {
        nlohmann::ordered_json dump = nlohmann::ordered_json::parse(dir.Read("end.json"), nullptr, false);
        if (!dump.is_discarded()) dump["prefs"].erase("GameQuitTime");
        return dump.dump(2);
    };
    EXPECT_EQ(withoutTheWallClock(first), withoutTheWallClock(second));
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

// The diagnostic lines the game writes at warning or error level in ordinary play; any other
// such line is a fault.
constexpr std::array<std::string_view, 5> kKnownDiagnostics{
    "CReated VIP investor",
    "Tutorial customer at ",
    "CustomerFoodCount",
    "Boxes adding in inactive stack handler",
    "Please pick up food from restaurant first!",
};

std::vector<std::string> UnexpectedProblemLines(const std::string& log) {
    std::vector<std::string> unexpected;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[warning] ", 0) != 0 && line.rfind("[error] ", 0) != 0) continue;
        bool known = false;
        for (std::string_view part : kKnownDiagnostics) known = known || line.find(part) != std::string::npos;
        if (!known) unexpected.push_back(line);
    }
    return unexpected;
}

// A delivery, two pads bought, and the speed-up banner opened by standing at the bicycle and
// closed by its button: the camera goes to the bicycle and comes back, and the log stays clean.
TEST(Playthrough, DeliveringBuyingAndABannerLeaveNoUnexpectedProblemLines) {
    TempFolder dir;
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"Cash", 500}}));  // districts 1.1 and 2 cost 450
    const GameResult run = Play(dir, std::string(kFirstDelivery) +
                                         // The pad goes once it sells its district: a walk
                                         // that ends there is done, not failed.
                                         "goto-object UnlockCity1.1 30\nwait 0.5\n"
                                         "goto 24 93.5 40\nwait 0.5\n"  // district 2 brings the bicycle
                                         "goto-object HotDogStand/SpeedUpBicycle 40\nwait 2\n"
                                         "dump open.json\n"
                                         "press SpeedUpCycleBannerClose\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json open = Dump(dir, "open.json");
    const nlohmann::json end = Dump(dir, "end.json");
    ASSERT_FALSE(open.is_discarded());
    ASSERT_FALSE(end.is_discarded());
    EXPECT_EQ(end["prefs"]["ShowCustomerTutorial"], 1) << "delivered";
    EXPECT_EQ(end["prefs"]["UnlockCityCount"], 1) << "bought 1.1 and 2";
    EXPECT_TRUE(open["ui"]["active"]["speedUpAdPanel"]);
    EXPECT_TRUE(open["camera"]["focusing"]);
    EXPECT_FALSE(end["ui"]["active"]["speedUpAdPanel"]);
    EXPECT_FALSE(end["camera"]["focusing"]);
    for (const std::string& line : UnexpectedProblemLines(run.err)) ADD_FAILURE() << line;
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

// A tuning table is bounded by its rows as every value is by its range: a staff table of 5,000
// free rows is refused naming the file and the entry, before a save could hire that many.
TEST(Playthrough, ATuningTableOfThousandsOfRowsStopsTheGameWithStatusOne) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "assets");
    for (const char* name : {"city.json", "build-settings.json"}) {
        dir.Write(std::string("assets/") + name,
                  TempFolder::ReadFile(std::string(COURIER_ASSETS_DIR "/") + name));
    }
    nlohmann::json tuning = nlohmann::json::parse(TempFolder::ReadFile(COURIER_ASSETS_DIR "/tuning.json"));
    tuning["employeeListStaff"] = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i) tuning["employeeListStaff"].push_back({{"capacity", 0}, {"prise", 0}});
    dir.Write("assets/tuning.json", tuning.dump());
    const GameResult run =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "1"}, dir.path(),
                         {"/usr/bin/env", "COURIER_ASSETS=" + (dir.path() / "assets").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("tuning.json: employeeListStaff: needs at most 50 entries, has 5000"),
              std::string::npos)
        << run.err;
}

}  // namespace
