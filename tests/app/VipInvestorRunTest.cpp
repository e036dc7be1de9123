// The built game pays a VIP investor for an ad: a save with the second district open places the
// investor at its spot after the VIP interval, a courier who walks there and stands still gets its
// banner, and "Watch ad" pays the investor's reward. Without an ad the banner still closes.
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

int Vips(const json& dump) {
    int count = 0;
    for (const json& customer : dump.at("customers")) count += customer.at("kind") == "vip" ? 1 : 0;
    return count;
}

// Runs the game on a save with district 1.1 open and the customer tutorial done, walks to the
// investor once it is placed (90 s in), stands for the banner, then does `then`.
void VisitInvestor(const TempFolder& dir, const std::string& ads, const std::string& then) {
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"UnlockCityCount", 0}, {"ShowCustomerTutorial", 5}}));
    dir.Write("vip.txt", "wait 92\ngoto-object VipInvestorCustomer 30\nwait 2\ndump banner.json\n" + then +
                             "dump end.json\nquit\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--ads", ads, "--data-dir", "data", "--seed", "3", "--script", "vip.txt"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
}

TEST(VipInvestorRun, StandingAtTheInvestorAndWatchingAnInstantAdPaysItsReward) {
    TempFolder dir;
    VisitInvestor(dir, "instant", "press VipShowAds\nwait 2.5\n");
    const json banner = ParseDump(dir, "banner.json");
    ASSERT_EQ(Vips(banner), 1) << "the investor was placed";
    ASSERT_EQ(banner.at("ui").at("active").at("vipAdPanel"), true) << "standing still opened its banner";
    const json end = ParseDump(dir, "end.json");
    const int paid = end.at("cash").get<int>() - banner.at("cash").get<int>();
    EXPECT_GE(paid, 200);
    EXPECT_LE(paid, 500);
    EXPECT_EQ(end.at("tip"), banner.at("tip")) << "an investor pays no tip";
    EXPECT_EQ(end.at("ui").at("active").at("vipAdPanel"), false);
    EXPECT_EQ(Vips(end), 0) << "a paid investor leaves";
}

TEST(VipInvestorRun, WithNoAdToShowTheBannerStillClosesAndNothingIsPaid) {
    for (const char* ads : {"never", "fail"}) {
        TempFolder dir;
        VisitInvestor(dir, ads,
                      "press VipShowAds\nwait 2\ndump watched.json\npress VipBannerClose\nwait 0.5\n");
        const json banner = ParseDump(dir, "banner.json");
        ASSERT_EQ(banner.at("ui").at("active").at("vipAdPanel"), true) << ads;
        const json watched = ParseDump(dir, "watched.json");
        EXPECT_EQ(watched.at("ui").at("active").at("vipAdPanel"), true)
            << ads << ": the player may try again";
        EXPECT_EQ(watched.at("ui").at("active").at("advertCard"), false) << ads;
        const json end = ParseDump(dir, "end.json");
        EXPECT_EQ(end.at("ui").at("active").at("vipAdPanel"), false) << ads;
        EXPECT_EQ(end.at("cash"), banner.at("cash")) << ads;
        EXPECT_EQ(Vips(end), 1) << ads << ": the unpaid investor stays";
    }
}

}  // namespace
