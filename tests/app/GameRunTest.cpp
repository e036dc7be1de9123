// Runs of the real game binary: what reaches the disk, the exit status and the messages.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameProcess.h"
#include "SavedGame.h"
#include "TempFolder.h"
#include "core/SavedState.h"
#include "platform/WallClock.h"

namespace {

// Plays the game as a child process in a fresh temporary folder and judges it from outside: by
// exit status, by the two output streams and by the files it leaves or does not leave. A test
// first writes the script or save it needs, then runs the game with relative paths that resolve in
// that folder, and reads the dumps back through ReadDump. A dump that is missing or is not JSON
// comes back as a discarded value instead of an exception; `at` on that value then throws, which
// fails the test.
nlohmann::json ReadDump(const TempFolder& dir, std::string_view name) {
    const std::string text = dir.Read(name);
    EXPECT_FALSE(text.empty()) << name << " was not written";
    return nlohmann::json::parse(text, nullptr, false);
}

TEST(GameRun, TimedRunDumpsTimeFramesAndEveryPreferenceDefault) {
    TempFolder dir;
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seconds", "2", "--dump-state", "end.json"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json dump = ReadDump(dir, "end.json");
    EXPECT_NEAR(dump.at("time").get<double>(), 2.0, 1e-3);
    // Two seconds at 60 frames a second.
    EXPECT_EQ(dump.at("frame"), 120);
    const nlohmann::json& prefs = dump.at("prefs");
    // The keys come from the game's own table, so a preference added there is checked here without
    // a change to the test.
    for (const SavedStateKey& k : SavedState::Keys()) {
        const std::string key(k.key);
        // On a const json, operator[] with an absent key is undefined behaviour, so this has to
        // end the test before the switch reads `prefs[key]`.
        ASSERT_TRUE(prefs.contains(key)) << key;
        // A running game counts its play time and keeps the moment it was left.
        if (key == "playTime" || key == "GameQuitTime") continue;
        switch (k.type) {
            case PrefType::Int:
                EXPECT_EQ(prefs[key], k.intDefault) << key;
                break;
            case PrefType::Float:
                EXPECT_NEAR(prefs[key].get<double>(), k.floatDefault, 1e-6) << key;
                break;
            case PrefType::String:
                EXPECT_EQ(prefs[key], std::string(k.stringDefault)) << key;
                break;
        }
    }
    EXPECT_EQ(prefs.at("UnlockCityCount"), -1);
    EXPECT_EQ(prefs.at("playTime"), 1) << "one count a second, from a second after the start";
    EXPECT_TRUE(WallClock::Parse(prefs.at("GameQuitTime").get<std::string>())) << "stored at the quit";
    EXPECT_NEAR(prefs.at("IncomeTipPerMinute").get<double>(), 0.33, 1e-6);
    EXPECT_NE(run.out.find("2.00 s of game time, 120 frames, Cash 0, Tip 0"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Seed: "), std::string::npos) << "a clock seed must be logged to replay the run";
}

TEST(GameRun, ScriptDumpsMidRunAndStopsAtQuit) {
    TempFolder dir;
    // The quit comes after 2 s, hence 120 frames at the end; if it were ignored, the last wait
    // would stretch the run to 7 s, or 420 frames. The comment behind the dump command must not
    // become part of the file name.
    dir.Write("run.txt", "wait 1\ndump a.json  # after one second\nwait 1\nquit\nwait 5\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--script", "run.txt", "--dump-state", "end.json"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(ReadDump(dir, "a.json").at("time").get<double>(), 1.0, 1e-3);
    EXPECT_EQ(ReadDump(dir, "end.json").at("frame"), 120);
}

TEST(GameRun, RunLengthFollowsTheScriptAndTheTimeLimit) {
    struct Case {
        // nullopt leaves the option off the command line, while an empty string still writes a
        // script file and passes it. The two differ widely: 3600 frames against none.
        std::optional<std::string> script;
        std::optional<std::string> seconds;
        int frames;
    };
    // With both a script and a limit, the limit alone sets the length. It cuts the 1 s script
    // short at 30 frames, and it carries the 0.25 s script on to 30 frames, where the script by
    // itself would have ended at 15.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, 3600},  // neither: a minute of game time
        {"", std::nullopt, 0},               // an empty script ends at once
        {"# only a comment\n", std::nullopt, 0},
        {"wait 0.5\n", std::nullopt, 30},
        {"wait 1\n", "0.5", 30},
        {"wait 0.25\n", "0.5", 30},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that neither a save nor an end.json from the case before
        // can pass for this one's.
        TempFolder dir;
        std::vector<std::string> args{"--headless", "--data-dir", "data", "--dump-state", "end.json"};
        if (c.script) {
            dir.Write("run.txt", *c.script);
            args.insert(args.end(), {"--script", "run.txt"});
        }
        if (c.seconds) {
            args.insert(args.end(), {"--seconds", *c.seconds});
        }
        const GameResult run = GameProcess::Run(args, dir.path());
        const std::string shown = c.script.value_or("(no script)") + " / " + c.seconds.value_or("(no limit)");
        ASSERT_EQ(run.status, 0) << shown << run.err;
        EXPECT_EQ(ReadDump(dir, "end.json").at("frame"), c.frames) << shown;
    }
}

// The second run is windowed in name only: it falls back to the same headless run.
TEST(GameRun, SameSeedAndScriptGiveTheSameDump) {
    TempFolder first, second;
    const std::string script = "wait 0.5\npause\nwait 0.5\nresume\ndump mid.json\nwait 1\n";
    first.Write("run.txt", script);
    second.Write("run.txt", script);
    const std::vector<std::string> args{"--data-dir", "data",    "--seed",       "7",
                                        "--script",   "run.txt", "--dump-state", "end.json"};
    std::vector<std::string> headless{"--headless"};
    headless.insert(headless.end(), args.begin(), args.end());
    const GameResult a = GameProcess::Run(headless, first.path());
    const GameResult b = GameProcess::Run(args, second.path());
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    // GameProcess passes no display on, so leaving out --headless is enough to bring about the
    // fallback, and this message proves it was taken.
    EXPECT_NE(b.err.find("no display found; running headless"), std::string::npos) << b.err;
    // The one outside input besides the seed, the data and the script: the moment the game was
    // left, which is the machine's wall clock.
    const auto withoutTheWallClock = [](const TempFolder& dir, std::string_view name) {
        // ordered_json keeps the keys in the order of the file, so the text comparison also
        // catches a changed order, which plain json would hide by sorting them.
        nlohmann::ordered_json dump = nlohmann::ordered_json::parse(dir.Read(name), nullptr, false);
        // operator[] with a key throws on a discarded value, so a dump that could not be parsed is
        // passed through as it is.
        if (!dump.is_discarded()) dump["prefs"].erase("GameQuitTime");
        return dump.dump(2);
    };
    EXPECT_EQ(withoutTheWallClock(first, "end.json"), withoutTheWallClock(second, "end.json"));
    EXPECT_EQ(withoutTheWallClock(first, "mid.json"), withoutTheWallClock(second, "mid.json"));
    // Two dumps that were never written would both be discarded values, print alike and compare
    // equal above.
    EXPECT_FALSE(first.Read("end.json").empty());
}

TEST(GameRun, SavedValuesSurviveARestart) {
    TempFolder dir;
    // The save has to be in place before the process starts, in the same folder that --data-dir
    // names relative to the working directory.
    ASSERT_TRUE(SeedSave(dir.path() / "data", {{"Cash", 120}, {"Tip", 9}}));
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seconds", "0.1", "--dump-state", "end.json"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadDump(dir, "end.json").at("prefs").at("Cash"), 120);
    EXPECT_NE(run.out.find("Cash 120, Tip 9"), std::string::npos) << run.out;
}

TEST(GameRun, ScriptProblemsStopTheRunBeforeAnythingRuns) {
    struct Case {
        std::string script;
        int status;
        std::string message;
    };
    const std::vector<Case> cases{
        {"wait 1\n\njump 2\n", 3, "run.txt line 3: unknown command 'jump'"},
        {"# set-up\nwait soon\n", 3, "run.txt line 2: 'wait': S must be a number, got 'soon'"},
        {"wait 1\nstick 1.5 0 1\n", 3, "run.txt line 2: 'stick': H must be from -1 to 1, got 1.5"},
        {"wait 1\nquit\njump\n", 3, "run.txt line 3: unknown command 'jump'"},  // parsed whole before running
        {"wait 1\nwait 1e300\n", 3, "run.txt line 2: 'wait': S must be at most 86400"},
        {"dump a.json\nscreenshot a.png\n", 3, "run.txt line 2: 'screenshot' needs the game window"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("run.txt", c.script);
        const GameResult run = GameProcess::Run(
            {"--headless", "--data-dir", "data", "--script", "run.txt", "--dump-state", "end.json"},
            dir.path());
        EXPECT_EQ(run.status, c.status) << c.script << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
        // No data folder means that the script was refused before the save was opened.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << c.script;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.json")) << c.script;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "end.json")) << c.script;
    }
}

TEST(GameRun, UnusableDataFolderExitsOneWithAMessage) {
    TempFolder dir;
    // A regular file stands where the parent of the data folder would be, so creating the folder
    // fails whatever rights the user running the tests has.
    dir.Write("file", "not a folder");
    const GameResult run =
        GameProcess::Run({"--headless", "--data-dir", "file/save", "--seconds", "1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot use data folder 'file/save'"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Headless run"), std::string::npos) << "ran on without a save";
}

TEST(GameRun, UnwritableDumpExitsOneAfterAFullRun) {
    TempFolder dir;
    // The folder `missing` is never made, so this dump fails at the very start, with the whole run
    // still ahead.
    dir.Write("run.txt", "dump missing/a.json\nwait 0.5\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--script", "run.txt", "--dump-state", "end.json"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the state dump 'missing/a.json'"), std::string::npos) << run.err;
    // A failed dump does not cut the run short: the 0.5 s wait still gives 30 frames and the final
    // dump is written, while the exit status keeps the failure.
    EXPECT_EQ(ReadDump(dir, "end.json").at("frame"), 30);
}

}  // namespace
