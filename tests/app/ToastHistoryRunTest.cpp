// The toasts a long run shows, as the state dump lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "DumpFile.h"
#include "GameProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

// More toasts than the history holds: the dump lists the latest 50, oldest first.
TEST(ToastHistoryRun, TheDumpKeepsTheLastFiftyToasts) {
    TempFolder dir;
    // The run starts without a seeded save, so the purchases are refused for lack of money. This
    // first scooter press puts one cash toast at the very start of the history.
    std::string script =
        "wait 4\npress UpgradeButtonClick\nwait 0.5\npress VehicleContainsButton\nwait 0.5\n"
        "press ScooterUpgradeButton\nwait 0.5\npress PlayerContainsButton\nwait 0.5\n";
    // These 55 refusals in coins, with a cash toast on either side, make 57 toasts, seven more
    // than the history holds.
    for (int i = 0; i < 55; ++i) script += "press CarryingCapacityUpgradeButton\nwait 0.1\n";
    script += "press VehicleContainsButton\nwait 0.5\npress ScooterUpgradeButton\nwait 0.5\ndump end.json\n";
    dir.Write("toasts.txt", script);
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seed", "3", "--script", "toasts.txt"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = ParseDump(dir, "end.json");
    ASSERT_FALSE(dump.is_discarded());
    const json& toasts = dump["ui"]["toasts"];
    ASSERT_EQ(toasts.size(), 50u) << toasts;
    EXPECT_EQ(toasts.front(), "Not enough coins!") << "the first cash toast is gone";
    EXPECT_EQ(toasts.back(), "Not enough cash!") << "the latest is last";
    // One cash toast is left of the two raised: the other 49 entries are coin toasts, and the
    // first cash toast was among the seven dropped.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Not enough cash!"), 1);
}

}  // namespace
