/*
 * Checks how a parsed script drives a scene frame by frame: when a run ends and why, how handlers
 * stretch over frames, and what a failed dump does. Most tests hand a scene and an executor to the
 * headless backend, then compare the returned RunEnd and the scene's frame count with the script's
 * times. The expected counts rest on 60 frames to a second of game time, so timing is checked
 * exactly and without real waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "app/HeadlessBackend.h"
#include "app/ScriptExecutor.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// A script that does not parse fails the test but still yields an executor, with an empty script,
// so callers need no check of their own.
ScriptExecutor Executor(const std::string& text) {
    std::string error;
    std::optional<AutomationScript> script = AutomationScript::Parse(text, "run.txt", &error);
    if (!script) {
        ADD_FAILURE() << error;
    }
    return ScriptExecutor(script ? std::move(*script) : AutomationScript{});
}

// Notes every pause notification with the frame it arrived in.
class PauseRecorder : public Component {
public:
    std::vector<std::pair<bool, long long>> notes;
    void OnApplicationPause(bool paused) override { notes.emplace_back(paused, scene().frameCount()); }
};

TEST(ScriptExecutor, RunsCommandsInGameTimeUntilQuitLimitOrEnd) {
    struct Case {
        std::string script;
        std::optional<double> limit;
        RunEnd end;
        long long frames;
    };
    const std::vector<Case> cases{
        {"wait 1\nquit\nwait 5\n", std::nullopt, RunEnd::Quit, 60},
        {"wait 0.5\nwait 0.5\n", std::nullopt, RunEnd::ScriptEnded, 60},
        {"wait 0.01\n", std::nullopt, RunEnd::ScriptEnded, 1},  // a part of a frame is a whole frame
        {"wait 0\n", std::nullopt, RunEnd::ScriptEnded, 0},
        {"", std::nullopt, RunEnd::ScriptEnded, 0},
        {"wait 10\n", 1.0, RunEnd::TimeLimit, 60},
        {"wait 0.5\n", 2.0, RunEnd::TimeLimit, 120},  // with a limit the run outlasts the script
        {"", 0.5, RunEnd::TimeLimit, 30},
        {"wait 1\nquit\n", 1.0, RunEnd::Quit, 60},  // commands due at the limit still run
    };
    for (const Case& c : cases) {
        // A new scene for each case starts the frame count at zero.
        Scene scene;
        ScriptExecutor executor = Executor(c.script);
        HeadlessBackend backend;
        EXPECT_EQ(backend.Run(scene, executor, c.limit), c.end) << c.script;
        EXPECT_EQ(scene.frameCount(), c.frames) << c.script;
    }
}

TEST(ScriptExecutor, PauseAndResumeReachComponentsBetweenTheRightFrames) {
    Scene scene;
    auto& recorder = scene.CreateObject("Recorder").AddComponent<PauseRecorder>();
    ScriptExecutor executor = Executor("wait 0.5\npause\nwait 0.25\nresume\n");
    HeadlessBackend backend;
    EXPECT_EQ(backend.Run(scene, executor, std::nullopt), RunEnd::ScriptEnded);
    // Half a second is 30 frames and the next quarter 15 more, so resume lands at 45: frames go on
    // being counted while the game is paused.
    EXPECT_EQ(recorder.notes, (std::vector<std::pair<bool, long long>>{{true, 30}, {false, 45}}));
}

TEST(ScriptExecutor, AddedHandlersSpanFramesAndReportFailuresWithTheLine) {
    ScriptExecutor executor = Executor("wait 0.1\nhold 0.5\npress Missing\nquit\n");
    // Neither hold nor press has a handler yet; the one that comes first in the script is
    // reported.
    ASSERT_EQ(executor.Unavailable(), "run.txt line 2: 'hold' is not available yet");

    int holdStarts = 0;
    double heldFor = 0.0;
    // The handler is called again on later frames for as long as it returns Running, with
    // call.first set on the first call only. It captures the locals above by reference, so they
    // must outlive the run.
    executor.Handle(ScriptVerb::Hold, [&](const ScriptExecutor::Call& call, std::string*) {
        holdStarts += call.first ? 1 : 0;
        heldFor = call.elapsed;
        // The slack lets a sum of frame times that falls a hair short of 0.5 count as reached;
        // without it the hold could take a 31st frame.
        return call.elapsed + ScriptExecutor::kTimeSlack >= call.command.numbers.front()
                   ? ScriptExecutor::Step::Done
                   : ScriptExecutor::Step::Running;
    });
    executor.Handle(ScriptVerb::Press, [](const ScriptExecutor::Call& call, std::string* why) {
        *why = "no active button '" + call.command.text + "'";
        return ScriptExecutor::Step::Failed;
    });
    ASSERT_EQ(executor.Unavailable(), std::nullopt);

    Scene scene;
    HeadlessBackend backend;
    EXPECT_EQ(backend.Run(scene, executor, std::nullopt), RunEnd::ScriptFailed);
    EXPECT_EQ(executor.error(), "run.txt line 3: no active button 'Missing'");
    EXPECT_EQ(holdStarts, 1);
    EXPECT_NEAR(heldFor, 0.5, 1e-4);
    // Six frames of wait and thirty of hold. The failing press adds none, and the run stops there
    // before quit is reached.
    EXPECT_EQ(scene.frameCount(), 6 + 30);
}

// The script's files were checked when it was read; a folder on the way that has since become
// a link to the data folder is caught when the dump is written.
TEST(ScriptExecutor, ADumpIsKeptOffTheSaveWhenItIsWritten) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "data");
    dir.Write("data/prefs.sqlite3", "saved");
    std::filesystem::create_directory(dir.path() / "later");
    ScriptExecutor executor = Executor("dump " + (dir.path() / "later/prefs.sqlite3").string() + "\n");
    executor.GuardSave(dir.path() / "data");
    // The folder is still a real one here, so the early check passes and the refusal below can
    // only come from the write itself.
    ASSERT_EQ(executor.WritesIntoSave(), std::nullopt);
    std::filesystem::remove(dir.path() / "later");
    std::filesystem::create_directory_symlink(dir.path() / "data", dir.path() / "later");
    Scene scene;
    // With a dump as its only command the script finishes in a single Advance, so no backend is
    // needed. The refused dump is counted but does not turn the status into a failure.
    EXPECT_EQ(executor.Advance(scene), ScriptExecutor::Status::Finished);
    EXPECT_EQ(executor.failedDumps(), 1);
    EXPECT_EQ(dir.Read("data/prefs.sqlite3"), "saved");
}

TEST(ScriptExecutor, AFailedDumpIsCountedAndTheRunGoesOn) {
    // Created before the run so that the error logged during it is captured.
    LogCapture log;
    Scene scene;
    ScriptExecutor executor = Executor("dump /nonexistent-folder/a.json\nwait 0.5\n");
    HeadlessBackend backend;
    EXPECT_EQ(backend.Run(scene, executor, std::nullopt), RunEnd::ScriptEnded);
    EXPECT_EQ(executor.failedDumps(), 1);
    // The whole half second after the failed dump is still played.
    EXPECT_EQ(scene.frameCount(), 30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent-folder/a.json"));
}

}  // namespace
