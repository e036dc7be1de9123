// Saves an outside edit or damage left behind, met by the built game at its start: numbers past
// 32 bits, a player record far larger or deeper than the game writes, files of the save set that
// others may read, and files that open but refuse every write.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SaveFolder.h"
#include "app/DumpFile.h"
#include "app/GameProcess.h"
#include "app/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value NOT NULL)";

GameResult RunBriefly(const TempFolder& dir) {
    dir.Write("brief.txt", "wait 0.3\nquit\n");
    return GameProcess::Run({"--headless", "--data-dir", "data", "--seed", "2", "--script", "brief.txt",
                             "--dump-state", "end.json"},
                            dir.path());
}

SaveFolder MakeSave(const TempFolder& dir, const std::string& sql) {
    fs::create_directories(dir.path() / "data");
    SaveFolder save(dir.path() / "data");
    EXPECT_EQ(save.Exec(sql), "");
    return save;
}

// A number past what 32 bits hold reads as the nearest end of its key's range, and the save
// then holds that end.
TEST(SaveDamageRun, NumbersPastThirtyTwoBitsReadAsTheNearestEnd) {
    TempFolder dir;
    const SaveFolder save = MakeSave(dir, std::string(kTable) +
                                              "; INSERT INTO prefs VALUES ('Cash', 'int', 2147483648), "
                                              "('Tip', 'int', -9999999999), "
                                              "('UnlockCityCount', 'int', 2147483648), "
                                              "('PlayerCapacityUpgradeInt', 'int', 2147483648), "
                                              "('IncomeTipPerMinute', 'float', 1e300)");
    const GameResult run = RunBriefly(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json end = ParseDump(dir, "end.json");
    EXPECT_EQ(end.at("cash"), 2147483647);
    EXPECT_EQ(end.at("tip"), 0);
    const std::map<std::string, std::string> rows = save.Rows();
    EXPECT_EQ(rows.at("Cash"), "2147483647");
    EXPECT_EQ(rows.at("Tip"), "0");
    EXPECT_EQ(rows.at("UnlockCityCount"), "5");
    EXPECT_EQ(rows.at("PlayerCapacityUpgradeInt"),
              std::to_string(end.at("prefs").at("PlayerCapacityUpgradeInt").get<int>()));
    EXPECT_GT(std::stoll(rows.at("PlayerCapacityUpgradeInt")), 0) << "the last level, not none";
    EXPECT_EQ(std::stod(rows.at("IncomeTipPerMinute")), 100000.0);
    EXPECT_EQ(run.err.find("using the default"), std::string::npos) << run.err;
}

// A record of megabytes, or nested deeper than any the game writes, is refused before it is
// parsed: it reads as lost, and the courier's record is rebuilt from the vehicles owned.
TEST(SaveDamageRun, AnOversizedOrDeepRecordReadsAsLost) {
    const std::vector<std::string> records = {
        std::string(2'000'000, '[') + std::string(2'000'000, ']'),
        R"({"CurrentVehicle":1,"CurrentCarryingCapacityPlayer":5,"x":")" + std::string(3'000'000, 'x') +
            "\"}",
    };
    for (const std::string& record : records) {
        SCOPED_TRACE(record.substr(0, 40));
        TempFolder dir;
        const SaveFolder save = MakeSave(dir, kTable);
        ASSERT_EQ(save.Exec("INSERT INTO prefs VALUES ('CurrentVehiclesMotorCycle', 'int', 0), "
                            "('PlayerDataString', 'string', '" +
                            record + "')"),
                  "");
        const GameResult run = RunBriefly(dir);
        ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
        EXPECT_NE(run.err.find("PlayerDataString rebuilt from vehicle slot 2"), std::string::npos)
            << run.err.substr(0, 2000);
        EXPECT_LT(run.err.size(), 100'000u) << "the record is not copied into the log";
    }
}

// Files of the save set that were there before are the owner's alone once the game has opened
// them, as the ones it creates are.
TEST(SaveDamageRun, FilesOfTheSaveSetThatOthersCouldReadBecomeTheOwners) {
    TempFolder dir;
    fs::create_directories(dir.path() / "data");
    for (const char* name : {"events.jsonl", "prefs.lock"}) {
        const fs::path file = dir.path() / "data" / name;
        dir.Write(std::string("data/") + name, "");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    }
    const GameResult run = RunBriefly(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"events.jsonl", "prefs.lock", "prefs.sqlite3"}) {
        EXPECT_EQ(fs::status(dir.path() / "data" / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
}

// A save that opens but could never be written is damage like any other: it is moved aside and
// the run plays on a fresh one that keeps what it earns, every run after it too.
TEST(SaveDamageRun, ASaveThatRefusesEveryWriteIsMovedAside) {
    struct Case {
        const char* name;
        std::string sql;
        bool readOnlyHeader;
    };
    const std::vector<Case> cases = {
        {"a header that forbids writing",
         std::string(kTable) + "; INSERT INTO prefs VALUES ('Cash', 'int', 100000)", true},
        {"a schema refusing every row",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, CHECK (0))", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const SaveFolder save = MakeSave(dir, c.sql);
        if (c.readOnlyHeader) {
            std::string bytes = TempFolder::ReadFile(save.file());
            ASSERT_GT(bytes.size(), 18u);
            bytes[18] = '\xff';  // the file format's write version
            dir.Write("data/prefs.sqlite3", bytes);
        }
        for (int runs = 0; runs < 2; ++runs) {
            const GameResult run = RunBriefly(dir);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err.find("progress could not be saved"), std::string::npos) << run.err;
        }
        EXPECT_EQ(save.DamagedCount(), 1);
        EXPECT_EQ(save.Integrity(), "ok");
        EXPECT_NE(save.Rows().count("GameQuitTime"), 0u) << "the fresh save is written";
    }
}

}  // namespace
