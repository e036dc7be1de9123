/*
 * Tests the preference store, mostly against real files in a temporary folder made for each test.
 * Many tests write through the store and then look at the result from another side, such as a
 * plain SQLite connection, the raw bytes or a reopened store, so that a value answered from memory
 * is not taken for a saved one. Damage is put into the file before the store opens it, write
 * faults while it is open. Where log messages are counted, the LogCapture is created just before
 * the step that should cause them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace fs = std::filesystem;

namespace {

// A second connection to the file, as an outside tool would open it.
struct RawCloser {
    // The v2 close accepts null and a handle that still has unfinished statements, so it suits a
    // deleter that must not fail.
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using RawDb = std::unique_ptr<sqlite3, RawCloser>;

// The handle is wrapped whatever sqlite3_open returned, because SQLite wants a handle from a
// failed open closed as well. A missing file is created, which the tests that build their own
// database rely on. The timeout lets this connection wait up to two seconds for a lock held
// elsewhere.
RawDb OpenRaw(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_busy_timeout(db, 2000);
    return RawDb(db);
}

// Runs one or several statements separated by semicolons. SQLite allocates the error text, so it
// is released with sqlite3_free, which accepts the null left after a success.
void Exec(const RawDb& db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message != nullptr ? message : "");
    sqlite3_free(message);
}

// Every row of `sql`, columns joined by '|'.
std::vector<std::string> Rows(const RawDb& db, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    // The statement stays null when the SQL did not compile; the loop is then skipped and the
    // finalize below does nothing.
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            // An SQL NULL comes out as empty text, so the rows returned here do not tell the two
            // apart.
            row +=
                (c == 0 ? "" : "|") + std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& file) {
    std::error_code ec;
    std::string bytes(static_cast<size_t>(fs::file_size(file, ec)), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return ec ? std::string() : bytes;
}

// The += of a path appends without a separator, giving prefs.sqlite3-wal; /= would name an entry
// inside a folder instead. The path is taken by value, so the caller's stays as it was.
fs::path Suffixed(fs::path path, const char* suffix) {
    return path += suffix;
}

// Lists the databases the store has moved aside. Their -wal and -shm companions are left out, so
// one damaged database counts as one entry however many files went with it.
std::vector<fs::path> DamagedFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool sideFile = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("prefs.sqlite3.damaged-") && !sideFile) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // string holds the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.sqlite3";
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave the folder without write permission, and its entries could not be
        // removed then, so the owner's rights come back first. The error_code overloads keep the
        // cleanup from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // A failed open is reported here with its message, but null is still returned, so a caller
    // needs its own ASSERT before using the store.
    std::unique_ptr<Preferences> OpenStore() {
        std::string error;
        auto prefs = Preferences::Open(dir_, &error);
        EXPECT_NE(prefs, nullptr) << error;
        return prefs;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PreferencesTest, DefaultsWhileAbsentAreNotStored) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->path(), file_);
    EXPECT_EQ(prefs->GetInt("coins", 7), 7);
    EXPECT_EQ(prefs->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs->GetString("name", "courier"), "courier");
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_TRUE(prefs->Keys().empty());
    // Asked through a second connection, so it shows that the three getters above wrote no row for
    // their defaults.
    EXPECT_TRUE(Rows(OpenRaw(file_), "SELECT key FROM prefs").empty());
}

TEST_F(PreferencesTest, ValuesRoundTripInMemoryAndAcrossRestart) {
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Values that a detour through text or a careless conversion would lose: 0.1 has no exact
    // binary form, and the others are negative zero, the largest float, the smallest denormal and
    // infinity.
    const std::vector<float> floats = {0.1f, -0.0f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity()};
    // Empty text, SQL quoting, multi-byte UTF-8, an embedded NUL and a long value. The UTF-8
    // literal is split because the c of "che" is a hex digit and would be taken into the \xBC
    // escape. The length 10 keeps the part after the NUL, where a plain C string would end at
    // "nul".
    const std::vector<std::string> strings = {"", "it's'; DROP TABLE prefs; --",
                                              std::string("K\xC3\xBC") + "che \xE6\xBC\xA2",
                                              std::string("nul\0inside", 10), std::string(100000, 'x')};
    const auto write = [&](Preferences& prefs) {
        for (size_t i = 0; i < ints.size(); ++i) {
            EXPECT_TRUE(prefs.SetInt("int" + std::to_string(i), ints[i]));
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            prefs.SetFloat("float" + std::to_string(i), floats[i]);
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            prefs.SetString("string" + std::to_string(i), strings[i]);
        }
        prefs.SetString("", "an empty key is a key");
    };
    // The fallbacks 5, 5.0 and "-" are in none of the lists, so a missing key cannot pass for a
    // stored value.
    const auto check = [&](const Preferences& prefs) {
        for (size_t i = 0; i < ints.size(); ++i) {
            EXPECT_EQ(prefs.GetInt("int" + std::to_string(i), 5), ints[i]);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            const float read = prefs.GetFloat("float" + std::to_string(i), 5.0f);
            EXPECT_EQ(read, floats[i]);
            // Negative zero compares equal to zero, so the sign has to be compared separately.
            EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(prefs.GetString("string" + std::to_string(i), "-"), strings[i]);
        }
        EXPECT_EQ(prefs.GetString("", "-"), "an empty key is a key");
        const std::vector<std::string> keys = prefs.Keys();
        // Four ints, five floats, five strings and the one empty key make 15.
        EXPECT_EQ(keys.size(), ints.size() + floats.size() + strings.size() + 1);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    };

    auto memory = Preferences::OpenInMemory();
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(memory->path().empty());
    write(*memory);
    check(*memory);

    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    write(*prefs);
    check(*prefs);
    // The old store is closed before the new one opens, so the last check can only be met from the
    // file.
    prefs.reset();
    prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    check(*prefs);
}

// Outside tools read the file: one row a key, the declared type beside a value of that storage class.
TEST_F(PreferencesTest, FileKeepsTheSharedFormat) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("coins", 12);
    prefs->SetFloat("volume", 0.25f);
    prefs->SetString("name", "Ada");
    // The key changes type twice; the file must end with a single row whose type and value both
    // follow the last set.
    prefs->SetString("coins", "changed type");
    prefs->SetInt("coins", 40);

    const RawDb raw = OpenRaw(file_);
    EXPECT_EQ(Rows(raw, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(
        Rows(raw, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
        (std::vector<std::string>{"coins|int|integer|40", "name|string|text|Ada", "volume|float|real|0.25"}));
    // The table itself has to refuse an unknown type, so that an outside tool cannot add a row the
    // getters have no name for.
    EXPECT_NE(
        sqlite3_exec(raw.get(), "INSERT INTO prefs VALUES ('flag', 'bool', 1)", nullptr, nullptr, nullptr),
        SQLITE_OK);
}

// A row another writer left under one type and read under another: the getter's default and a warning
// naming the key and both types. An int row read as a float is the one conversion.
TEST_F(PreferencesTest, MismatchedRowsReadAsDefaultWithWarning) {
    struct Case {
        const char* row;                   // (type, value) as SQL
        const char* getter;                // int, float or string
        const char* expected;              // the value read, as text
        std::vector<const char*> warning;  // parts of the warning line; empty: none
    };
    // The numbers sit outside the target types: 1099511627776 is 2^40, beyond a 32-bit int, and
    // gives the default, while 1e300 is beyond the largest float and gives that largest float with
    // its sign kept. The long decimal is how std::to_string prints it.
    const std::vector<Case> cases = {
        {"'string', 'ten'", "int", "-1", {"is stored as string but read as int"}},
        {"'float', 2.5", "int", "-1", {"is stored as float but read as int"}},
        {"'int', 3", "string", "default", {"is stored as int but read as string"}},
        {"'string', 'x'", "float", "-1.000000", {"is stored as string but read as float"}},
        {"'int', 3", "float", "3.000000", {}},
        {"'int', '12'", "int", "-1", {"has type int but holds a text value"}},
        {"'string', 12", "string", "default", {"has type string but holds an integer value"}},
        {"'float', x'00ff'", "float", "-1.000000", {"has type float but holds a blob value"}},
        {"'int', 1099511627776", "int", "-1", {"out of range for int"}},
        {"'float', 1e300",
         "float",
         "340282346638528859811704183484516925440.000000",
         {"out of range for float; reading the nearest"}},
        {"'float', -1e300",
         "float",
         "-340282346638528859811704183484516925440.000000",
         {"out of range for float; reading the nearest"}},
    };
    // The store opens first so that it creates the table the raw connection then writes to.
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    const RawDb raw = OpenRaw(file_);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " read as " + c.getter);
        // The same key is replaced in every round while the store stays open, so the getter has to
        // notice a row changed by another connection.
        Exec(raw, std::string("INSERT OR REPLACE INTO prefs VALUES ('k', ") + c.row + ")");
        LogCapture log;
        std::string read;
        if (std::string(c.getter) == "int") {
            read = std::to_string(prefs->GetInt("k", -1));
        }
        if (std::string(c.getter) == "float") {
            read = std::to_string(prefs->GetFloat("k", -1.0f));
        }
        if (std::string(c.getter) == "string") {
            read = prefs->GetString("k", "default");
        }
        EXPECT_EQ(read, c.expected);
        // One warning for a bad row and none for the int read as a float; a second line for the
        // same read would fail here.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning.empty() ? 0 : 1);
        for (const char* part : c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, part)) << part;
        }
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "'k'"));
        }
    }
}

// The set must be on its way to disk when it returns, not parked until a later flush or the close.
TEST_F(PreferencesTest, SetSurvivesKillRightAfterItReturns) {
    // The sets run in a child process, because the kill has to end the process that holds the
    // store while the test itself lives on to look at the file.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string error;
        auto prefs = Preferences::Open(dir_, &error);
        if (prefs == nullptr || !prefs->SetInt("coins", 1) || !prefs->SetString("name", "Ada")) {
            // _exit skips destructors and the exit handlers inherited from the test runner. The
            // codes 2, 3 and 4 tell the parent how far the child came.
            _exit(2);
        }
        if (!prefs->SetInt("coins", 1234)) {
            _exit(3);
        }
        // SIGKILL cannot be caught, so the store's destructor gets no chance to write anything;
        // the next line is reached only if the signal could not be raised.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // The close never ran, so the change lives only in the write-ahead log.
    EXPECT_TRUE(fs::exists(Suffixed(file_, "-wal")));

    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("coins", 0), 1234);
    EXPECT_EQ(prefs->GetString("name", ""), "Ada");
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndStartedFresh) {
    // Fills a valid table with 300 rows of 200 characters, then overwrites the file from byte 8192
    // up to 20480. The first two pages of 4096 bytes stay intact, so the header and the schema
    // still read well and the damage lies deeper. The inner block closes the connection before the
    // bytes are read.
    const auto corruptPages = [](const fs::path& file) {
        {
            const RawDb raw = OpenRaw(file);
            Exec(raw,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                 "('int','float','string')), value NOT NULL)");
            Exec(raw,
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.200c', 'v') FROM n");
        }
        std::string bytes = ReadBytes(file);
        constexpr size_t kPage = 4096;
        // Inside a lambda a failed ASSERT leaves only the lambda, not the test; it guards the
        // overwrite below from running past the end.
        ASSERT_GT(bytes.size(), 6 * kPage);
        for (size_t i = 2 * kPage; i < 5 * kPage; ++i) {
            bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
        }
        WriteBytes(file, bytes);
    };
    // Builds a case from SQL alone. The lambda keeps just the pointer, so the text has to outlive
    // it, as the string literals passed below do. The temporary connection closes at the end of
    // the statement, before the store opens the file.
    const auto withSchema = [](const char* sql) {
        return [sql](const fs::path& file) { Exec(OpenRaw(file), sql); };
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"garbage bytes and a stray log",
         [](const fs::path& file) {
             WriteBytes(file, std::string(3000, '\x5A') + "not a database");
             WriteBytes(Suffixed(file, "-wal"), std::string(5000, '\x33'));
         }},
        {"other columns", withSchema("CREATE TABLE prefs(k TEXT PRIMARY KEY, v)")},
        {"value with a type", withSchema("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, "
                                         "value INTEGER NOT NULL)")},
        {"someone else's database", withSchema("CREATE TABLE scores(player, points)")},
        {"corrupt pages", corruptPages},
        // Both open, but no run could ever write to them.
        {"a header that forbids writing",
         [](const fs::path& file) {
             Exec(OpenRaw(file),
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL); "
                  "INSERT INTO prefs VALUES ('coins', 'int', 4)");
             std::string bytes = ReadBytes(file);
             // SQLite opens a file whose write version it does not know for reading only, so the
             // row inside stays readable although no set could reach it.
             bytes[18] = '\xff';  // the file format's write version
             WriteBytes(file, bytes);
         }},
        {"a table refusing every row",
         withSchema(
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, CHECK (0))")},
        {"a table refusing one type",
         withSchema("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type <> 'string'), "
                    "value NOT NULL)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder; files moved aside by the case before would break
        // the count of one below.
        for (const auto& entry : fs::directory_iterator(dir_)) {
            fs::remove(entry.path());
        }
        c.make(file_);
        // Taken before the store touches the file, to prove later that the moved file is the same
        // byte for byte.
        const std::string damagedBytes = ReadBytes(file_);
        const bool hadLog = fs::exists(Suffixed(file_, "-wal"));

        LogCapture log;
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        const std::vector<fs::path> aside = DamagedFiles(dir_);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), damagedBytes);
        // A write-ahead log belongs to its database, so it must move along when there was one;
        // left behind, it would lie beside the new file.
        EXPECT_EQ(fs::exists(Suffixed(aside[0], "-wal")), hadLog);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'" + file_.string() + "'"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'" + aside[0].string() + "'"));

        EXPECT_TRUE(prefs->Keys().empty());
        EXPECT_TRUE(prefs->SetInt("coins", 9));
        // Closed and opened again to show that the replacement file is itself accepted as a good
        // one and holds the value.
        prefs.reset();
        prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->GetInt("coins", 0), 9);
    }
}

// Damage twice within a second must not overwrite the first file moved aside.
TEST_F(PreferencesTest, RepeatedDamageKeepsEveryDamagedFile) {
    for (const char* garbage : {"first garbage", "second garbage", "third garbage"}) {
        WriteBytes(file_, std::string(2000, '#') + garbage);
        EXPECT_NE(OpenStore(), nullptr);
    }
    std::vector<std::string> contents;
    for (const fs::path& aside : DamagedFiles(dir_)) {
        // Drops the 2000 filler characters, leaving the words that tell the three files apart.
        contents.push_back(ReadBytes(aside).substr(2000));
    }
    // A directory is listed in no fixed order, so the contents are sorted before the comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(PreferencesTest, UnusableFolderFailsWithMessage) {
    WriteBytes(dir_ / "file", "a regular file");
    fs::create_directory(dir_ / "busy");
    fs::create_directory(dir_ / "busy" / "prefs.sqlite3");
    struct Case {
        fs::path dir;
        const char* reason;
    };
    // The folder cannot be created below a regular file, the folder is itself a regular file, and
    // the folder is fine but a directory sits where the database belongs.
    const std::vector<Case> cases = {
        {dir_ / "file" / "sub", "Not a directory"},
        {dir_ / "file", "Not a directory"},
        {dir_ / "busy", "prefs.sqlite3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir.string());
        LogCapture log;
        std::string error;
        EXPECT_EQ(Preferences::Open(c.dir, &error), nullptr);
        // Only the opening quote is part of the search, so a message that names a path below the
        // folder matches too.
        EXPECT_NE(error.find("'" + c.dir.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The caller's message and the log line must carry the same text.
        EXPECT_TRUE(log.Contains(LogLevel::Error, error));
    }
    // A file that cannot be opened is not a damaged one: nothing is moved aside.
    EXPECT_TRUE(DamagedFiles(dir_ / "busy").empty());
}

// A file no run could write is set aside like a damaged one; a folder that cannot hold the save
// refuses the open.
TEST_F(PreferencesTest, ReadOnlyFileIsSetAsideAndReadOnlyFolderFailsWithMessage) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    {
        // The inner block closes the store, so the permission change below meets a file that
        // nobody holds open.
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("coins", 1);
    }
    std::string error;
    fs::permissions(file_, fs::perms::owner_read);
    {
        LogCapture log;
        EXPECT_NE(Preferences::Open(dir_, &error), nullptr) << error;
        EXPECT_EQ(DamagedFiles(dir_).size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged (the file is read-only)"));
    }

    // The file is made writable again so that the folder is the only obstacle left. Without write
    // permission on it, SQLite cannot create its side files and the store cannot create `sub`.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    for (const fs::path& dir : {dir_, dir_ / "sub"}) {
        EXPECT_EQ(Preferences::Open(dir, &error), nullptr);
        EXPECT_NE(error.find("'" + dir.string() + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    }
}

// A set refused by the file stays readable and is written by the retry once the fault is gone;
// the error is logged once, not at every set.
TEST_F(PreferencesTest, HeldSetsSurviveEveryWriteFault) {
    // A way to make writes fail and the way to undo it. Both run while the store stays open, and
    // remove must restore everything inject changed, because the same store retries afterwards.
    struct Fault {
        const char* name;
        bool stopsRoot;  // permissions do not stop root
        std::function<void()> inject;
        std::function<void()> remove;
    };
    // These two live outside the list because the lambdas capture them by reference: inject leaves
    // the lock or the old limit here, and remove picks it up.
    RawDb tool;
    rlimit oldLimit{};
    const std::vector<Fault> faults = {
        {"another writer's lock", true, [&] { tool = OpenRaw(file_), Exec(tool, "BEGIN IMMEDIATE"); },
         [&] { Exec(tool, "COMMIT"), tool.reset(); }},
        {"a schema refusing every row", true,
         [&] {
             // The good table is renamed rather than dropped, so its rows survive the fault and
             // come back under the old name. CHECK (0) is false for every row, so each insert is
             // refused.
             Exec(OpenRaw(file_),
                  "ALTER TABLE prefs RENAME TO kept; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT "
                  "NULL CHECK (type IN ('int','float','string')), value NOT NULL, CHECK (0))");
         },
         [&] { Exec(OpenRaw(file_), "DROP TABLE prefs; ALTER TABLE kept RENAME TO prefs"); }},
        {"a full disk", true,
         [&] {
             // The write-ahead log may not grow: the next commit's frame finds no room.
             signal(SIGXFSZ, SIG_IGN);
             // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
             // process. Only the soft limit is lowered, so it can be raised again without
             // privileges. The limit covers the whole process, so remove has to lift it before
             // other files are written.
             getrlimit(RLIMIT_FSIZE, &oldLimit);
             rlimit limit = oldLimit;
             limit.rlim_cur = static_cast<rlim_t>(fs::file_size(Suffixed(file_, "-wal")));
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &oldLimit);
             signal(SIGXFSZ, SIG_DFL);
         }},
        {"a file turned read-only", false,
         [&] {
             // The mode is checked when a file is opened, not at each write, so descriptors
             // already open keep their access; the refusals expected below cannot come from the
             // kernel turning down writes on those.
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 fs::permissions(Suffixed(file_, suffix), fs::perms::owner_read);
             }
         },
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 fs::permissions(Suffixed(file_, suffix), fs::perms::owner_read | fs::perms::owner_write);
             }
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        if (!fault.stopsRoot && geteuid() == 0) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(dir_)) {
            fs::remove(entry.path());
        }
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        // These two sets must succeed before the fault: they leave earlier values in the file and
        // make sure the write-ahead log exists, whose size the full disk case reads.
        ASSERT_TRUE(prefs->SetInt("coins", 10));
        ASSERT_TRUE(prefs->SetString("record", "first"));
        fault.inject();

        LogCapture log;
        const std::string big(20000, 'x');  // more than a page, so the log must grow
        EXPECT_FALSE(prefs->SetString("record", big));
        // Thirty refused sets of one key replace each other, so they count as one held value and
        // only the last, 40, is left to write.
        for (int coins = 11; coins <= 40; ++coins) {
            EXPECT_FALSE(prefs->SetInt("coins", coins));
        }
        EXPECT_FALSE(prefs->SetFloat("volume", 0.25f));
        EXPECT_FALSE(prefs->RetryPending());
        EXPECT_FALSE(prefs->RetryPending());
        // One entry per key: record, coins and volume. The failed retries neither drop nor double
        // any of them.
        EXPECT_EQ(prefs->pendingCount(), 3u);
        EXPECT_EQ(prefs->GetInt("coins", 0), 40);
        EXPECT_EQ(prefs->GetString("record", ""), big);
        EXPECT_EQ(prefs->GetFloat("volume", 0.0f), 0.25f);
        EXPECT_TRUE(prefs->HasKey("volume"));
        // volume has never reached the file, so the list has to merge stored and held keys, still
        // sorted and without repeating coins and record.
        EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"coins", "record", "volume"}));
        // 32 refused sets and two failed retries give a single error line, and it names the key
        // that was refused first.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'record'"));

        fault.remove();
        EXPECT_TRUE(prefs->RetryPending());
        EXPECT_EQ(prefs->pendingCount(), 0u);
        // Reopened so that the values come from the file and not from what the first store held in
        // memory.
        prefs.reset();
        prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->GetInt("coins", 0), 40);
        EXPECT_EQ(prefs->GetString("record", ""), big);
        EXPECT_EQ(prefs->GetFloat("volume", 0.0f), 0.25f);
    }
}

// Closing with sets still held makes one more attempt, and says so when that fails too.
TEST_F(PreferencesTest, CloseWritesHeldSetsOrSaysTheyAreLost) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    const RawDb tool = OpenRaw(file_);
    // A second connection holds the write lock, so the set below cannot be written and stays held
    // in the store.
    Exec(tool, "BEGIN IMMEDIATE");
    EXPECT_FALSE(prefs->SetInt("coins", 3));
    {
        LogCapture log;
        // The lock is still held here, so the last attempt made by the close fails too.
        prefs.reset();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
    }
    Exec(tool, "COMMIT");
    prefs = OpenStore();
    EXPECT_FALSE(prefs->HasKey("coins"));
    Exec(tool, "BEGIN IMMEDIATE");
    EXPECT_FALSE(prefs->SetInt("coins", 5));
    // This time the lock is released before the close, so its attempt succeeds and the reopened
    // store reads 5.
    Exec(tool, "COMMIT");
    prefs.reset();
    EXPECT_EQ(OpenStore()->GetInt("coins", 0), 5);
}

TEST_F(PreferencesTest, NaNIsRefusedAndNotHeld) {
    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    prefs->SetFloat("volume", 0.5f);
    LogCapture log;
    // SQLite turns a bound NaN into NULL, which a NOT NULL column refuses, so a held NaN would
    // fail at each retry. It has to be turned down at once, leaving the earlier 0.5 in place and
    // nothing pending.
    EXPECT_FALSE(prefs->SetFloat("volume", std::nanf("")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'volume'"));
    EXPECT_EQ(prefs->GetFloat("volume", 0.0f), 0.5f);
    EXPECT_EQ(prefs->pendingCount(), 0u);
    EXPECT_TRUE(prefs->SetInt("new key", 3));
}

// Two stores on one folder see each other's sets; a set does not wait out another writer's lock
// but is held until the retry after it.
TEST_F(PreferencesTest, SecondOpenerSharesTheFile) {
    auto first = OpenStore();
    auto second = OpenStore();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetInt("coins", 5);
    EXPECT_EQ(second->GetInt("coins", 0), 5);

    const RawDb tool = OpenRaw(file_);
    Exec(tool, "BEGIN IMMEDIATE");
    EXPECT_FALSE(second->SetInt("coins", 6));
    // A held value is seen only by the store that holds it; the other one goes on reading 5 from
    // the file until the retry succeeds.
    EXPECT_EQ(second->GetInt("coins", 0), 6);
    EXPECT_EQ(first->GetInt("coins", 0), 5);
    Exec(tool, "COMMIT");
    EXPECT_TRUE(second->RetryPending());
    EXPECT_EQ(first->GetInt("coins", 0), 6);
}

// A save holding anything besides our table could run outside statements at every set (a trigger
// that never ends, or one that writes a large blob each time), so it counts as damaged.
TEST_F(PreferencesTest, AnythingBesidesOurTableIsDamage) {
    // In each case the prefs table keeps its columns and its row, so looking at that table alone
    // would find nothing wrong; the store has to go through the whole schema.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"endless trigger",
         "CREATE TRIGGER spin AFTER INSERT ON prefs BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS "
         "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END"},
        {"blob trigger",
         "CREATE TABLE junk(b); CREATE TRIGGER grow AFTER INSERT ON prefs BEGIN INSERT INTO junk "
         "VALUES (zeroblob(100000000)); END"},
        {"view", "CREATE VIEW everything AS SELECT * FROM prefs"},
        {"another table", "CREATE TABLE notes(text)"},
        {"another index", "CREATE INDEX by_value ON prefs(value)"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        for (const auto& entry : fs::directory_iterator(dir_)) {
            fs::remove(entry.path());
        }
        // The temporary store closes at the end of this statement, so the extra object is added to
        // a finished, valid save.
        OpenStore()->SetInt("coins", 7);
        Exec(OpenRaw(file_), sql);

        LogCapture log;
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(DamagedFiles(dir_).size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
        EXPECT_TRUE(prefs->SetInt("new", 8));
        // The automatic index is the one SQLite makes for the text primary key. It shows up in the
        // schema of a good file as well, so the store must not count it as foreign.
        EXPECT_EQ(Rows(OpenRaw(file_), "SELECT type, name FROM sqlite_master ORDER BY name"),
                  (std::vector<std::string>{"table|prefs", "index|sqlite_autoindex_prefs_1"}));
    }
}

// A key index entry pointing at another key's row passes the quick check, yet a stored 10 read
// as 2: only the full check finds it.
TEST_F(PreferencesTest, WrongIndexEntryIsDamage) {
    {
        const RawDb raw = OpenRaw(file_);
        // The row ids are given by hand so that they are known bytes in the file: 100 is 0x64 and
        // 101 is 0x65.
        Exec(raw,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
             "('int','float','string')), value NOT NULL)");
        Exec(raw,
             "INSERT INTO prefs(rowid, key, type, value) VALUES (100, 'Cash', 'int', 10), "
             "(101, 'Tip', 'int', 2)");
    }
    // The index record is (key, rowid): point 'Cash' at row 101.
    std::string bytes = ReadBytes(file_);
    // In the table's own row 'Cash' is followed by its type, so the key followed directly by 0x64
    // is found only in the index. The second search proves that the match is unique before a byte
    // is changed.
    const size_t at = bytes.find(std::string("Cash") + '\x64');
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(std::string("Cash") + '\x64', at + 1), std::string::npos);
    // The byte right after the four letters is the row id, so a lookup of 'Cash' now lands on the
    // row of 'Tip'.
    bytes[at + 4] = '\x65';
    WriteBytes(file_, bytes);
    // Confirms the premise: the quick check does not compare index entries with table rows, so it
    // still answers ok.
    ASSERT_EQ(Rows(OpenRaw(file_), "PRAGMA quick_check"), std::vector<std::string>{"ok"});

    auto prefs = OpenStore();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(DamagedFiles(dir_).size(), 1u);
    EXPECT_NE(prefs->GetInt("Cash", 0), 2);
}

// The save tells how the player plays: a folder the store creates and the files in it are the
// owner's alone, and a loose file left by an earlier version is tightened.
TEST_F(PreferencesTest, SaveFilesAreTheOwnersAlone) {
    // Neither folder level exists yet, so the open has to create them and its choice of
    // permissions can be seen.
    const fs::path fresh = dir_ / "new" / "save";
    {
        std::string error;
        auto prefs = Preferences::Open(fresh, &error);
        ASSERT_NE(prefs, nullptr) << error;
        prefs->SetInt("coins", 1);
        const auto mode = [](const fs::path& path) { return fs::status(path).permissions(); };
        EXPECT_EQ(mode(fresh), fs::perms::owner_all);
        // Checked while the store is open, because SQLite normally removes the -wal and -shm files
        // when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(mode(Suffixed(fresh / "prefs.sqlite3", suffix)),
                      fs::perms::owner_read | fs::perms::owner_write)
                << suffix;
        }
    }
    // Opens the file to group and others after the store has closed; the next open of that folder
    // has to bring it back to the owner alone.
    fs::permissions(fresh / "prefs.sqlite3", fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read |
                                                 fs::perms::others_write);
    EXPECT_NE(OpenStore(), nullptr);
    std::string error;
    auto again = Preferences::Open(fresh, &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(fs::status(fresh / "prefs.sqlite3").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// Names and types in a file another tool made reach the log only as quoted text: a table
// without our CHECK on `type` lets a row carry escape codes there, and a trigger or a column
// can be named with them. Neither may move the terminal or flood the log.
TEST_F(PreferencesTest, NamesFromTheFileAreQuotedInTheLog) {
    // Escape codes that would clear the screen and set the window title, followed by 100000
    // letters, so both the quoting and the length limit are put to work.
    const std::string hostile = "\x1b[2J\x1b]0;owned\x07" + std::string(100000, 'A');
    // No line may hold a raw escape character. The length bound leaves room for two quoted names
    // at the limit plus 400 characters of message around them.
    const auto clean = [](const LogCapture& log) {
        for (const LogCapture::Line& line : log.lines()) {
            EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text.substr(0, 80);
            EXPECT_LT(line.text.size(), 2 * Log::kQuotedLimit + 400) << line.text.substr(0, 80);
        }
    };
    {
        // This table lacks the CHECK on type but has the right columns and takes every type the
        // store writes, so it is kept rather than moved aside, and the odd type is met only when
        // the row is read.
        Exec(OpenRaw(file_), "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)");
        Exec(OpenRaw(file_), "INSERT INTO prefs VALUES ('Cash', '" + hostile + "', 5)");
        auto prefs = OpenStore();
        ASSERT_NE(prefs, nullptr);
        LogCapture log;
        // The stored 5 is not returned, since its type is not int; the warning has to quote that
        // type.
        EXPECT_EQ(prefs->GetInt("Cash", 0), 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        clean(log);
    }
    // These two names reach the log by another way: the schema check at open reports them as
    // damage, while the row above only gave a warning at the read.
    const std::vector<std::string> schemas = {
        "CREATE TRIGGER \"" + hostile + "\" AFTER INSERT ON prefs BEGIN SELECT 1; END",
        "ALTER TABLE prefs ADD COLUMN \"" + hostile + "\"",
    };
    for (const std::string& sql : schemas) {
        for (const auto& entry : fs::directory_iterator(dir_)) {
            fs::remove(entry.path());
        }
        OpenStore()->SetInt("coins", 7);
        Exec(OpenRaw(file_), sql);
        LogCapture log;
        EXPECT_NE(OpenStore(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
        clean(log);
    }
}

}  // namespace
