// A whole shopping trip played by script in the real game binary: the hub's carrying level, the
// scooter and two hires, then district 1.1 bought at its pad. A new process starts on all of it.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DumpFile.h"
#include "GameProcess.h"
#include "SavedGame.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

bool Open(const json& dump, const std::string& district) {
    for (const json& d : dump["districts"]) {
        if (d["name"] == district) return d["open"].get<bool>();
    }
    ADD_FAILURE() << "no district " << district;
    return false;
}

TEST(HubDistrictRun, TheHubsPurchasesAndTheFirstPadAreAllThereAfterARestart) {
    TempFolder dir;
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"Cash", 100000}, {"Tip", 1000}}));
    // The pad of district 1.1 stands where the first district's street meets its gate.
    dir.Write(
        "shop.txt",
        "wait 0.5\npress UpgradeButtonClick\npress CarryingCapacityUpgradeButton\n"
        "press VehicleContainsButton\npress ScooterUpgradeButton\n"
        "press StaffContainsButton\npress EmployeeStaffUpgradeButton\npress EmployeeStaffUpgradeButton\n"
        "press DilevryHubBackButton\ngoto 24 50.5\nwait 1\ndump shopped.json\n");
    const GameResult first = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seed", "3", "--script", "shop.txt"}, dir.path());
    ASSERT_EQ(first.status, 0) << first.err;
    const json shopped = ParseDump(dir, "shopped.json");
    ASSERT_FALSE(shopped.is_discarded());
    ASSERT_TRUE(Open(shopped, "1.1")) << "the courier reached the pad and paid";

    // The roster creates the hired staff 2 s after the start.
    const GameResult next = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seconds", "2.5", "--dump-state", "end.json"}, dir.path());
    ASSERT_EQ(next.status, 0) << next.err;
    const json end = ParseDump(dir, "end.json");
    ASSERT_FALSE(end.is_discarded());
    EXPECT_EQ(end["player"]["vehicle"], 3);
    EXPECT_NEAR(end["player"]["moveSpeed"].get<double>(), 0.21, 1e-6);
    EXPECT_EQ(end["player"]["capacity"], shopped["player"]["capacity"]);
    EXPECT_EQ(end["prefs"]["PlayerCapacityUpgradeInt"], 1);
    EXPECT_EQ(end["prefs"]["CurrentVehiclesScooter"], 0);
    EXPECT_EQ(end["prefs"]["CurrentEmployeeListStaff"], 2);
    EXPECT_EQ(end["staff"].size(), 2u) << end["staff"].dump();
    EXPECT_EQ(end["prefs"]["UnlockCityCount"], 0);
    EXPECT_TRUE(Open(end, "1.1"));
    EXPECT_FALSE(Open(end, "2"));
    EXPECT_TRUE(end["ui"]["active"]["mapButtonHomeScreen"].get<bool>()) << "the map opens once 1.1 is bought";
    EXPECT_EQ(end["cash"], shopped["cash"]) << "nothing charged twice or refunded";
    EXPECT_LT(end["cash"].get<int>(), 100000);
}

}  // namespace
