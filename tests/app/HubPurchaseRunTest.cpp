// Purchases in the hub reach the disk as they happen: a run killed right after buying keeps
// what it bought, and the next run starts on it.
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

// Buys a capacity upgrade and the scooter by script, ends the process with SIGKILL and starts a
// second one on the same data folder. SIGKILL cannot be handled, so the game gets no chance to
// save on its way out. The file bought.json serves twice: its appearance triggers the kill, and
// its contents are what the restarted game has to match.
TEST(HubPurchaseRun, PurchasesSurviveAKillRightAfterThem) {
    TempFolder dir;
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"Cash", 100000}, {"Tip", 1000}}));
    // The long wait at the end keeps the game busy until the kill arrives.
    dir.Write("buy.txt",
              "wait 0.5\npress UpgradeButtonClick\npress CarryingCapacityUpgradeButton\n"
              "press VehicleContainsButton\npress ScooterUpgradeButton\ndump bought.json\nwait 600\n");
    const GameResult killed =
        GameProcess::RunKilledAt({"--headless", "--data-dir", "data", "--seed", "3", "--script", "buy.txt"},
                                 dir.path(), "bought.json");
    // 9 is SIGKILL; a run that ended by itself would report its own status.
    ASSERT_EQ(killed.status, 128 + 9) << killed.err;
    const json bought = ParseDump(dir, "bought.json");
    ASSERT_FALSE(bought.is_discarded());
    EXPECT_EQ(bought["player"]["vehicle"], 3);
    EXPECT_LT(bought["cash"].get<int>(), 100000);

    const GameResult next = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seconds", "0.5", "--dump-state", "end.json"}, dir.path());
    ASSERT_EQ(next.status, 0) << next.err;
    const json end = ParseDump(dir, "end.json");
    ASSERT_FALSE(end.is_discarded());
    EXPECT_EQ(end["player"]["vehicle"], 3);
    EXPECT_EQ(end["player"]["capacity"], bought["player"]["capacity"]);
    EXPECT_NEAR(end["player"]["moveSpeed"].get<double>(), 0.21, 1e-6);
    EXPECT_EQ(end["cash"], bought["cash"]);
    EXPECT_EQ(end["prefs"]["PlayerCapacityUpgradeInt"], 1);
    EXPECT_EQ(end["prefs"]["CurrentVehiclesScooter"], 0);
}

}  // namespace
