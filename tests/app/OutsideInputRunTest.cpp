// Runs of the real game binary given paths and files it must not trust: outputs that are not
// regular files, logs aimed at the save, a script that is a FIFO, a save holding bytes that are
// not UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "TempFolder.h"
#include "engine/prefs/Preferences.h"

namespace {

namespace fs = std::filesystem;

unsigned Mode(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777u;
}

// Each output the game can be told to write, given a path that is not a regular file: refused
// before anything runs, with the path and why, and the thing at the path left as it was.
TEST(OutsideInputRun, OutputsThatAreNotRegularFilesAreRefusedAtTheStart) {
    struct Target {
        std::string name;
        std::string path;
        std::string why;
    };
    struct Way {
        std::string name;
        int status;
        std::string message;  // before the path
    };
    const std::vector<Way> ways{
        {"--dump-state", 2, "--dump-state: cannot write "},
        {"--screenshot", 2, "--screenshot: cannot write "},
        {"dump", 3, "run.txt line 2: 'dump': cannot write "},
        {"screenshot", 3, "run.txt line 2: 'screenshot': cannot write "},
    };
    for (const Way& way : ways) {
        TempFolder dir;
        ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
        dir.Write("kept.txt", "precious");
        fs::create_symlink(dir.path() / "kept.txt", dir.path() / "link");
        fs::create_directory(dir.path() / "folder");
        const std::vector<Target> targets{
            {"FIFO", "fifo", "it is a FIFO"},
            {"symbolic link", "link", "it is a symbolic link"},
            {"device", "/dev/null", "it is a device"},
            {"folder", "folder", "it is a folder"},
        };
        for (const Target& target : targets) {
            std::vector<std::string> args{"--headless", "--data-dir", "data"};
            if (way.name.starts_with("--")) {
                args.insert(args.end(), {way.name, target.path, "--seconds", "1"});
            } else {
                dir.Write("run.txt", "wait 1\n" + way.name + " " + target.path + "\n");
                args.insert(args.end(), {"--script", "run.txt"});
            }
            const GameResult run = GameProcess::Run(args, dir.path());
            const std::string shown = way.name + " " + target.name;
            EXPECT_EQ(run.status, way.status) << shown << "\n" << run.err;
            EXPECT_NE(run.err.find(way.message + "'" + target.path + "': " + target.why), std::string::npos)
                << shown << "\n"
                << run.err;
            EXPECT_FALSE(fs::exists(dir.path() / "data")) << shown << ": ran before refusing";
        }
        EXPECT_TRUE(fs::is_fifo(dir.path() / "fifo")) << way.name;
        EXPECT_TRUE(fs::is_symlink(dir.path() / "link")) << way.name;
        EXPECT_EQ(dir.Read("kept.txt"), "precious") << way.name;
        EXPECT_TRUE(fs::is_character_file("/dev/null")) << way.name;
    }
}

// A log in a folder that is not there is a mistyped path, and a log over the save would truncate
// it: both are refused before the save is opened, and nothing is made or cut.
TEST(OutsideInputRun, TheLogNeedsAnExistingFolderAndMayNotNameTheSave) {
    TempFolder dir;
    const GameResult first =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.5"}, dir.path());
    ASSERT_EQ(first.status, 0) << first.err;
    dir.Write("data/events.jsonl", "{}\n");
    const std::string save = dir.Read("data/prefs.sqlite3");
    ASSERT_FALSE(save.empty());

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--log", "missing/run.log"},
         "--log: cannot write 'missing/run.log': the folder 'missing' does not exist"},
        {{"--log", "data/prefs.sqlite3"}, "--log: 'data/prefs.sqlite3' is a file of the save"},
        {{"--log", "data/prefs.sqlite3-wal"}, "--log: 'data/prefs.sqlite3-wal' is a file of the save"},
        {{"--log", "data/prefs.sqlite3-shm"}, "is a file of the save"},
        {{"--log", "data/events.jsonl"}, "is a file of the save"},
        {{"--log", "data/prefs.lock"}, "is a file of the save"},
        {{"--log", "./data/../data/prefs.sqlite3.damaged-20260101T000000Z"}, "is a file of the save"},
        {{"--log", dir.path().string() + "/data/prefs.sqlite3"}, "is a file of the save"},
        {{"--dump-state", "data/prefs.sqlite3"}, "--dump-state: 'data/prefs.sqlite3' is a file of the save"},
        {{"--log", "fifo.log"}, "--log: cannot write 'fifo.log': it is a FIFO"},
        {{"--log", "same-save.log"}, "--log: 'same-save.log' is a file of the save"},
    };
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.log").c_str(), 0600), 0);
    fs::create_hard_link(dir.path() / "data/prefs.sqlite3", dir.path() / "same-save.log");
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--data-dir", "data", "--seconds", "0.5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult run = GameProcess::Run(args, dir.path());
        EXPECT_EQ(run.status, 2) << c.args[1] << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args[1] << "\n" << run.err;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_EQ(dir.Read("data/prefs.sqlite3"), save);
    EXPECT_EQ(dir.Read("data/events.jsonl"), "{}\n");
}

TEST(OutsideInputRun, TheLogAndTheDumpsAreReadableByTheirOwnerOnly) {
    TempFolder dir;
    dir.Write("run.txt", "wait 0.5\ndump mid.json\n");
    dir.Write("end.json", "{}\n");
    fs::permissions(dir.path() / "end.json", fs::perms(0644));
    const GameResult run = GameProcess::Run({"--headless", "--data-dir", "data", "--script", "run.txt",
                                             "--dump-state", "end.json", "--log", "run.log"},
                                            dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* file : {"run.log", "mid.json", "end.json"}) {
        EXPECT_EQ(Mode(dir.path() / file), 0600u) << file;
    }
    EXPECT_NE(dir.Read("run.log").find("Seed: "), std::string::npos);
}

// Opening a FIFO for reading waits for a writer, so the start would hang for good.
TEST(OutsideInputRun, AScriptThatIsNotARegularFileIsNotRead) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir.path() / "run.txt").c_str(), 0600), 0);
    const GameResult run =
        GameProcess::Run({"--headless", "--data-dir", "data", "--script", "run.txt"}, dir.path());
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("--script: cannot read 'run.txt': it is not a regular file"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
}

// A saved text with bytes that are not UTF-8 (the file is anyone's to edit) costs neither dump.
TEST(OutsideInputRun, BytesThatAreNotUtf8InTheSaveAreReplacedInTheDumps) {
    TempFolder dir;
    {
        std::string why;
        const auto prefs = Preferences::Open(dir.path() / "data", &why);
        ASSERT_TRUE(prefs) << why;
        ASSERT_TRUE(prefs->SetString("PlayerDataString", "bad \xff\xfe bytes"));
    }
    dir.Write("run.txt", "wait 0.5\ndump mid.json\nwait 0.5\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--script", "run.txt", "--dump-state", "end.json"}, dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* file : {"mid.json", "end.json"}) {
        const nlohmann::json dump = nlohmann::json::parse(dir.Read(file), nullptr, false);
        ASSERT_TRUE(dump.is_object()) << file << " is missing or not JSON";
        EXPECT_EQ(dump.at("prefs").at("PlayerDataString"), "bad \xef\xbf\xbd\xef\xbf\xbd bytes") << file;
    }
}

// A script names buttons to press; a name no button has is echoed in the warning and in the
// error, both as quoted text, so escape codes in it never reach the terminal and a line of
// hundreds of kilobytes does not flood the log.
TEST(OutsideInputRun, AButtonNameFromTheScriptReachesTheTerminalQuoted) {
    TempFolder dir;
    dir.Write("run.txt", "press \x1b[2J\x1b]0;owned\x07" + std::string(300000, 'B') + "\n");
    const GameResult run = GameProcess::Run(
        {"--headless", "--data-dir", "data", "--script", "run.txt", "--log", "run.log"}, dir.path());
    EXPECT_EQ(run.status, 3) << run.err.substr(0, 400);
    EXPECT_NE(run.err.find("no active button named '\\x1b[2J"), std::string::npos) << run.err.substr(0, 400);
    for (const std::string& text : {run.err, dir.Read("run.log")}) {
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << text.substr(0, 400);
        EXPECT_LT(text.size(), 4000u) << text.substr(0, 400);
    }
}

}  // namespace
