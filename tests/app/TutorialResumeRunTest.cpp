// A tutorial broken off at any step, by quitting or by a kill, starts over at the next launch
// from its first guided customer and can be finished; what was earned before stays.
#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

// Takes one fresh load of each first-district food, after throwing away what is left, so any
// guided customer (up to the five portions of a load) can be served next.
constexpr const char* kFreshLoads =
    "goto-object FoodBin 30\nwait 1.2\n"
    "goto-object HotDogStand/PickupArea 30\nwait 2.3\n"
    "goto-object IceCreamParlour/PickupArea 30\nwait 2.3\n";

struct TutorialStep {
    const char* name;
    std::string script;  // played after the steps before it
    int counter;         // the tutorial counter once it is done
};

// The tutorial in order: a load at each restaurant places its first-visit customer, serving one
// places the first guided customer on its spot, and so on; the fifth serve ends the tutorial.
const std::vector<TutorialStep>& Steps() {
    static const std::vector<TutorialStep> steps{
        {"BeforeTheFirstLoad", "", 0},
        {"AfterLoad1", "goto-object HotDogStand/PickupArea 30\nwait 2.3\n", 0},
        {"AfterLoad2", "goto-object IceCreamParlour/PickupArea 30\nwait 2.3\n", 0},
        {"AfterServe1", "goto-object HotDogStand/CustomerSpot 30\nwait 0.5\n", 1},
        {"AfterServe2", "goto-object IceCreamParlour/CustomerSpot 30\nwait 0.5\n", 2},
        {"AfterServe3", std::string(kFreshLoads) + "goto-object Block_1/IntroPoses/IntroSpot0 30\nwait 0.5\n",
         3},
        {"AfterServe4", std::string(kFreshLoads) + "goto-object Block_1/IntroPoses/IntroSpot1 30\nwait 0.5\n",
         4},
        {"AfterServe5", std::string(kFreshLoads) + "goto-object Block_1/IntroPoses/IntroSpot2 30\nwait 0.5\n",
         5},
    };
    return steps;
}

std::string StepsUpTo(size_t last) {
    std::string script;
    for (size_t i = 0; i <= last; ++i) script += Steps()[i].script;
    return script;
}

struct Outcome {
    GameResult broken, resumed;
    json atBreak, atEnd;
};

json Parse(const TempFolder& dir, const char* name) {
    return json::parse(dir.Read(name), nullptr, false);
}

std::vector<std::string> Args(const char* script, const char* dump) {
    return {"--headless", "--data-dir", "data", "--seed", "5", "--script", script, "--dump-state", dump};
}

// Plays the tutorial up to `step`, ends the run there, then plays the whole tutorial again in a
// second run on the same save and walks onto the first unlock pad.
Outcome BreakAndResume(size_t step, bool kill) {
    TempFolder dir;
    Outcome o;
    const std::string upTo = StepsUpTo(step) + "dump break.json\n";
    if (kill) {
        dir.Write("first.txt", upTo + "wait 600\n");
        o.broken = GameProcess::RunKilledAt(Args("first.txt", "first-end.json"), dir.path(), "break.json");
    } else {
        dir.Write("first.txt", upTo + "quit\n");
        o.broken = GameProcess::Run(Args("first.txt", "first-end.json"), dir.path());
    }
    o.atBreak = Parse(dir, "break.json");
    if (o.atBreak.is_discarded()) return o;
    const json pad = o.atBreak["districts"][1]["padPosition"];
    const std::string buy = "goto " + std::to_string(pad[0].get<double>()) + " " +
                            std::to_string(pad[2].get<double>()) + " 40\nwait 1\n";
    dir.Write("second.txt", StepsUpTo(Steps().size() - 1) + buy);
    o.resumed = GameProcess::Run(Args("second.txt", "end.json"), dir.path());
    o.atEnd = Parse(dir, "end.json");
    return o;
}

TEST(TutorialResume, AQuitOrAKillAtAnyStepStillLetsTheTutorialFinishAndBuyTheFirstDistrict) {
    struct Case {
        size_t step;
        bool kill;
    };
    std::vector<Case> cases;
    for (size_t step = 0; step < Steps().size(); ++step) {
        for (bool kill : {false, true}) cases.push_back({step, kill});
    }
    // Each case is two short game runs of its own; they run side by side.
    std::vector<std::future<Outcome>> runs;
    for (const Case& c : cases)
        runs.push_back(std::async(std::launch::async, BreakAndResume, c.step, c.kill));

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const TutorialStep& step = Steps()[c.step];
        SCOPED_TRACE(std::string(c.kill ? "killed " : "quit ") + step.name);
        const Outcome o = runs[i].get();
        EXPECT_EQ(o.broken.status, c.kill ? 128 + 9 : 0) << o.broken.err;
        ASSERT_FALSE(o.atBreak.is_discarded());
        ASSERT_EQ(o.atBreak["prefs"]["ShowCustomerTutorial"], step.counter) << "the steps did what they say";
        ASSERT_EQ(o.resumed.status, 0) << o.resumed.err;
        ASSERT_FALSE(o.atEnd.is_discarded());
        EXPECT_EQ(o.atEnd["prefs"]["ShowCustomerTutorial"], 5) << "the tutorial finished";
        EXPECT_EQ(o.atEnd["prefs"]["UnlockCityCount"], 0);
        EXPECT_EQ(o.atEnd["districts"][1]["open"], true) << "district 1.1 is bought";
        const int padPrice = o.atBreak["districts"][1]["padPrice"].get<int>();
        EXPECT_GE(o.atEnd["tip"].get<int>(), o.atBreak["tip"].get<int>()) << "earnings before the break stay";
        EXPECT_GE(o.atEnd["cash"].get<int>() + padPrice, o.atBreak["cash"].get<int>());
    }
}

}  // namespace
