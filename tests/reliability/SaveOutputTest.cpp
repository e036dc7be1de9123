// Outputs against the save: no path to a file of the save set is written, however it is spelled,
// the folder stays one game's whatever becomes of its lock file, and a second game that is
// refused leaves the first one's files as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "SaveFolder.h"
#include "app/GameProcess.h"
#include "app/TempFolder.h"

namespace fs = std::filesystem;

namespace {

void WaitFor(GameProcess& game, const fs::path& file) {
    while (game.Running() && !fs::exists(file)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// A first run makes the save set; then the save holds 100000 cash and the events log a marker.
void MakeRichSave(const TempFolder& dir) {
    const GameResult first =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.2"}, dir.path());
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(
        SaveFolder(dir.path() / "data").Exec("INSERT OR REPLACE INTO prefs VALUES ('Cash', 'int', 100000)"),
        "");
    dir.Write("data/events.jsonl", "{\"marker\":1}\n");
}

// Each spelling of a file of the save, through each output: refused before the run, the save whole.
TEST(SaveOutputs, NoOutputReplacesAFileOfTheSaveHoweverItIsSpelled) {
    TempFolder dir;
    MakeRichSave(dir);
    fs::create_directory_symlink("data", dir.path() / "alias");
    fs::create_hard_link(dir.path() / "data/prefs.sqlite3", dir.path() / "linked.json");
    const std::string save = dir.Read("data/prefs.sqlite3");
    const std::vector<std::string> paths{
        "data/../data/prefs.sqlite3",
        "data//prefs.sqlite3",
        "./data/prefs.sqlite3",
        "alias/prefs.sqlite3",
        "alias/../data/events.jsonl",
        "data//prefs.lock",
        "alias/prefs.sqlite3-wal",
        "linked.json",
        dir.path().string() + "/alias/./events.jsonl",
    };
    struct Way {
        std::string name;
        int status;
    };
    const std::vector<Way> ways{{"dump", 3}, {"--dump-state", 2}, {"--log", 2}};
    for (const Way& way : ways) {
        for (const std::string& path : paths) {
            std::vector<std::string> args{"--headless", "--data-dir", "data"};
            if (way.name.starts_with("--")) {
                args.insert(args.end(), {way.name, path, "--seconds", "0.2"});
            } else {
                dir.Write("run.txt", "wait 0.2\n" + way.name + " " + path + "\n");
                args.insert(args.end(), {"--script", "run.txt"});
            }
            const GameResult run = GameProcess::Run(args, dir.path());
            EXPECT_EQ(run.status, way.status) << way.name << " " << path << "\n" << run.err;
            EXPECT_NE(run.err.find("is a file of the save"), std::string::npos)
                << way.name << " " << path << "\n"
                << run.err;
        }
    }
    EXPECT_TRUE(dir.Read("data/prefs.sqlite3") == save) << "the save was replaced";
    EXPECT_EQ(SaveFolder(dir.path() / "data").Int("Cash", 0), 100000);
    EXPECT_EQ(dir.Read("data/events.jsonl"), "{\"marker\":1}\n");
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "data/prefs.lock"));
}

// Whatever happens to the lock file while a game runs, the folder stays that game's alone.
TEST(SaveOutputs, OneGamePerFolderWhateverBecomesOfTheLockFile) {
    struct Case {
        std::string name;
        void (*disturb)(const TempFolder& dir);
    };
    const std::vector<Case> cases{
        {"removed", [](const TempFolder& dir) { fs::remove(dir.path() / "data/prefs.lock"); }},
        {"replaced",
         [](const TempFolder& dir) {
             dir.Write("other.lock", "");
             fs::rename(dir.path() / "other.lock", dir.path() / "data/prefs.lock");
         }},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("long.txt", "dump up.json\nwait 3000\n");
        GameProcess first =
            GameProcess::Start({"--headless", "--data-dir", "data", "--script", "long.txt"}, dir.path());
        WaitFor(first, dir.path() / "up.json");
        ASSERT_TRUE(first.Running()) << c.name;
        c.disturb(dir);

        const GameResult second =
            GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.2"}, dir.path());
        EXPECT_EQ(second.status, 1) << c.name << "\n" << second.err;
        EXPECT_NE(second.err.find("another game is already running on the data folder 'data'"),
                  std::string::npos)
            << c.name << "\n"
            << second.err;
        if (const std::optional<pid_t> pid = first.GamePid()) kill(*pid, SIGKILL);
        (void)first.Wait();
    }
}

// A second game refused for the lock has not touched the first one's log.
TEST(SaveOutputs, ARefusedSecondGameLeavesTheFirstGamesLogAsItWas) {
    TempFolder dir;
    dir.Write("long.txt", "dump up.json\nwait 3000\n");
    GameProcess first = GameProcess::Start(
        {"--headless", "--data-dir", "data", "--script", "long.txt", "--log", "run.log"}, dir.path());
    WaitFor(first, dir.path() / "up.json");
    ASSERT_TRUE(first.Running());
    const std::string logged = dir.Read("run.log");
    ASSERT_NE(logged.find("Seed: "), std::string::npos) << logged;

    const GameResult second = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--seconds", "0.2", "--log", "run.log"}, dir.path());
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_TRUE(dir.Read("run.log").starts_with(logged)) << dir.Read("run.log");
    if (const std::optional<pid_t> pid = first.GamePid()) kill(*pid, SIGKILL);
    (void)first.Wait();
}

// The script is read before the log is opened, so a log given the script's path cannot empty it first.
TEST(SaveOutputs, TheScriptIsReadBeforeAnyOutputIsOpened) {
    TempFolder dir;
    dir.Write("run.txt", "wait 0.2\ndump end.json\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--script", "run.txt", "--log", "run.txt"}, dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir.path() / "end.json")) << "the script was emptied before it was read";
}

}  // namespace
