// The saved preferences over SQLite: opening, checking and setting aside the file, and typed reads
// and writes of its rows. Longer than our other files on purpose: the SQLite handles and every
// rule about untrusted rows stay inside this one file, so no other file includes sqlite3.h.
#include "engine/prefs/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <map>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/OwnerOnly.h"

// Durability: every set is one statement in autocommit mode, i.e. its own transaction. In WAL mode with
// synchronous=NORMAL a commit is a write() into prefs.sqlite3-wal without fsync, so when the call returns the
// change sits in the kernel's page cache: it outlives a crash or kill of the game, though not a power cut.
// That keeps a set in the tens of microseconds.
//
// Outside tools read and write the file, so nothing read from it is trusted: a row is used only when
// its `type` column and the storage class of its value agree with the getter. The one conversion is
// an int row read by GetFloat (every int the game stores fits a float closely enough for display and
// tuning); a float row is never truncated into an int.
//
// Damage: at open, PRAGMA integrity_check and the schema are checked before anything is written,
// so a damaged or foreign file is moved aside exactly as found. The full check, not the quick one:
// a wrong index entry passes the quick check yet reads one key's value under another, and the file
// is small. The schema must be our one table and its key index, nothing else: a trigger or a view
// would run outside statements at every set. Only corruption counts as damage; a lock held too
// long, a permission or an I/O error fails the open instead, because moving a healthy file aside
// would throw away the player's progress.
//
// A set that cannot be written (disk full, file turned read-only, another writer's lock) is held in
// memory and reads see it; RetryPending writes every held set in one transaction. Sets wait only a
// few milliseconds for a lock, so a frame never stalls on another connection.

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite3";
// How long the open waits for another connection's lock (a tool, a second game) [ms].
constexpr int kOpenWaitMs = 2000;
// How long a set waits for one: a frame must not stall on it [ms].
constexpr int kSetWaitMs = 2;
constexpr int kMaxAsideNames = 1000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)";
// pragma_table_info of kCreateTable as ColumnsOf describes it.
constexpr const char* kExpectedColumns = "key text pk, type text notnull, value notnull";

struct DatabaseCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
// Text is bound without a copy, so the bindings must go before the caller's bytes do.
struct StatementResetter {
    void operator()(sqlite3_stmt* statement) const noexcept {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using StatementUse = std::unique_ptr<sqlite3_stmt, StatementResetter>;

enum class Outcome { Ready, Damaged, Failed };

struct Opened {
    Database db;
    Outcome outcome = Outcome::Failed;
    std::string reason;
};

std::string QuotePath(const fs::path& path) {
    return "'" + path.string() + "'";
}
// Keys and schema names can come from the file itself, so they are quoted as outside text.
std::string QuoteKey(std::string_view key) {
    return Log::Quote(key);
}

std::string ErrorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    if (text == nullptr) {
        return {};
    }
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than as ''.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr,
                               SQLITE_UTF8);
}

Statement Prepare(sqlite3* db, const char* sql, unsigned flags, int* rc) {
    sqlite3_stmt* raw = nullptr;
    *rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    return Statement(raw);
}

// Runs fixed `sql`, handing each row to `onRow`. Returns SQLITE_OK or the failing code.
template <typename OnRow>
int ForEachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    int rc = SQLITE_OK;
    const Statement statement = Prepare(db, sql, 0, &rc);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        onRow(statement.get());
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Opened Failure(Database db, int rc) {
    const int primary = rc & 0xff;
    // A file that cannot be written is damage too (see ProbeWrites); its header may say so first.
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_READONLY;
    std::string reason = ErrorText(db.get(), rc);
    return {std::move(db), damaged ? Outcome::Damaged : Outcome::Failed, std::move(reason)};
}

std::string Lowercase(std::string text) {
    for (char& c : text) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// "name type [notnull] [pk], ..." for each column of table prefs, in order.
int ColumnsOf(sqlite3* db, std::string* columns) {
    return ForEachRow(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid",
                      [&](sqlite3_stmt* row) {
                          std::string column = Lowercase(ColumnText(row, 0));
                          const std::string type = Lowercase(ColumnText(row, 1));
                          if (!type.empty()) {
                              column += " " + type;
                          }
                          if (sqlite3_column_int(row, 2) != 0) {
                              column += " notnull";
                          }
                          if (sqlite3_column_int(row, 3) != 0) {
                              column += " pk";
                          }
                          *columns += (columns->empty() ? "" : ", ") + column;
                      });
}

// Leaves in *problem why the schema is not ours (empty if it is); *missing when the file is still
// blank. Anything besides table prefs and its key index (a table, an index, a trigger, a view)
// counts as damage.
int CheckShape(sqlite3* db, bool* missing, std::string* problem) {
    bool hasTable = false;
    std::string other;
    int rc = ForEachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
        const std::string type = ColumnText(row, 0);
        const std::string name = ColumnText(row, 1);
        if (type == "table" && name == "prefs") {
            hasTable = true;
        } else if (!(type == "index" && name == "sqlite_autoindex_prefs_1") && other.empty()) {
            other = type + " " + QuoteKey(name);
        }
    });
    *missing = rc == SQLITE_OK && !hasTable && other.empty();
    if (rc != SQLITE_OK || *missing) {
        return rc;
    }
    if (!hasTable) {
        *problem = "it holds no table 'prefs'";
        return SQLITE_OK;
    }
    if (!other.empty()) {
        *problem = "it holds " + other + " besides table 'prefs'";
        return SQLITE_OK;
    }
    std::string columns;
    rc = ColumnsOf(db, &columns);
    if (rc == SQLITE_OK && columns != kExpectedColumns) {
        *problem =
            "table 'prefs' has columns " + Log::Quote(columns) + ", expected (" + kExpectedColumns + ")";
    }
    return rc;
}

int IntegrityCheck(sqlite3* db, std::string* problem) {
    return ForEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        std::string line = ColumnText(row, 0);
        if (line != "ok" && problem->empty()) {
            *problem = "integrity check: " + line;
        }
    });
}

// WAL lets outside tools read while the game writes, and makes a commit a single append.
int UseJournal(sqlite3* db, const fs::path& file) {
    std::string mode;
    int rc = ForEachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
    if (rc == SQLITE_OK && mode != "wal") {
        Log::Warning("preferences file " + QuotePath(file) + " keeps journal mode '" + mode +
                     "' (WAL refused)");
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    return rc;
}

// The save tells how the player plays, so it and its -wal/-shm (which SQLite creates with the
// main file's mode) are the owner's alone. A file that cannot be opened for writing is left to
// SQLite, which then reports it read-only.
void MakePrivate(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        (void)MakeOwnerOnly(fd);
        close(fd);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec;
        const fs::path side = fs::path(file) += suffix;
        if (fs::exists(side, ec)) {
            fs::permissions(side, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ec);
        }
    }
}

// A file that opens but refuses our rows (a header that forbids writing, a CHECK of another tool's,
// a file opened read-only) would lose every change of every run, so it is damage. A row of each
// type is written and rolled back; another program's lock or a full disk passes, as they go away
// while the game plays on. Leaves in *problem why the file refuses (empty if it does not).
int ProbeWrites(sqlite3* db, std::string* problem) {
    sqlite3_busy_timeout(db, kSetWaitMs);
    const int rc = sqlite3_exec(db,
                                "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs(key, type, value) VALUES "
                                "(' probe int', 'int', 0), (' probe float', 'float', 0.5), (' probe string', "
                                "'string', '')",
                                nullptr, nullptr, nullptr);
    const int primary = rc & 0xff;
    const bool passing = primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL;
    if (rc != SQLITE_OK && !passing) {
        *problem = "it refuses writes: " + ErrorText(db, rc);
    }
    int rolledBack = SQLITE_OK;
    if (sqlite3_get_autocommit(db) == 0) {
        rolledBack = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(db, kOpenWaitMs);
    return rolledBack;
}

// Opens `file` (memory when empty) and readies table prefs, telling damage from other failures.
Opened OpenDatabase(const fs::path& file) {
    const bool onDisk = !file.empty();
    if (onDisk) {
        MakePrivate(file);
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                      SQLITE_OPEN_EXRESCODE | (onDisk ? 0 : SQLITE_OPEN_MEMORY);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(onDisk ? file.c_str() : ":memory:", &raw, flags, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        return Failure(std::move(db), opened);
    }
    // Without write access SQLite silently falls back to read-only; every later set would fail.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        return {std::move(db), Outcome::Damaged, "the file is read-only"};
    }
    sqlite3_busy_timeout(db.get(), kOpenWaitMs);
    // Closing would fold the -wal into the main file and delete it; a damaged file goes aside as found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string problem;
    bool missing = false;
    int rc = IntegrityCheck(db.get(), &problem);
    if (rc == SQLITE_OK && problem.empty()) {
        rc = CheckShape(db.get(), &missing, &problem);
    }
    // Before the journal mode is set, so a file that refuses goes aside as found.
    if (rc == SQLITE_OK && problem.empty() && !missing) {
        rc = ProbeWrites(db.get(), &problem);
    }
    if (rc != SQLITE_OK) {
        return Failure(std::move(db), rc);
    }
    if (!problem.empty()) {
        return {std::move(db), Outcome::Damaged, problem};
    }

    if (onDisk) {
        rc = UseJournal(db.get(), file);
    }
    if (rc == SQLITE_OK && missing) {
        rc = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        return Failure(std::move(db), rc);
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db.get(), kSetWaitMs);
    return {std::move(db), Outcome::Ready, {}};
}

std::string FolderProblem(const fs::path& dir) {
    if (dir.empty()) {
        return "no preferences folder given";
    }
    std::error_code ec;
    // A folder made here is the owner's alone; one that exists may be shared on purpose.
    if (fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);  // says why a file in the way is no folder
    } else {
        const fs::path leaf = dir.has_filename() ? dir : dir.parent_path();
        if (leaf.has_parent_path()) {
            fs::create_directories(leaf.parent_path(), ec);
        }
        if (!ec && mkdir(leaf.c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
        }
    }
    if (ec) {
        return "cannot create the preferences folder " + QuotePath(dir) + ": " + ec.message();
    }
    if (!fs::is_directory(dir, ec)) {
        return "cannot use " + QuotePath(dir) + " as the preferences folder: not a folder";
    }
    // The database and its -wal/-shm files are created beside each other, so the folder must be writable.
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        return "cannot write to the preferences folder " + QuotePath(dir) + ": " +
               std::generic_category().message(errno);
    }
    return {};
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// prefs.sqlite3.damaged-<UTC time>, then -2, -3, .. until neither it nor its -wal/-shm exist.
fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        fs::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!Taken(candidate) && !Taken(WithSuffix(candidate, "-wal")) &&
            !Taken(WithSuffix(candidate, "-shm"))) {
            return candidate;
        }
    }
    return {};
}

// The -wal goes too: left behind, SQLite would replay its pages into the fresh database.
bool MoveAside(const fs::path& file, const std::string& reason, std::string* problem) {
    const fs::path target = AsideName(file);
    std::error_code ec;
    if (target.empty()) {
        ec = std::make_error_code(std::errc::file_exists);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path from = WithSuffix(file, suffix);
        if (!ec && (*suffix == '\0' || Taken(from))) {
            fs::rename(from, WithSuffix(target, suffix), ec);
        }
    }
    if (ec) {
        *problem = "the preferences file " + QuotePath(file) + " is damaged (" + reason +
                   ") and cannot be moved aside: " + ec.message();
        return false;
    }
    Log::Error("the preferences file " + QuotePath(file) + " is damaged (" + reason + "); moved it to " +
               QuotePath(target) + " and starting fresh");
    return true;
}

std::unique_ptr<Preferences> Refuse(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error != nullptr) {
        *error = message;
    }
    return nullptr;
}

const char* StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "a null";
    }
}

// Each Read* leaves *out alone and says what is wrong, or stores the value and returns "".
// A table made by another tool may lack our CHECK on `type`, so a type other than ours is quoted
// as the outside text it is.
std::string TypeName(const std::string& type) {
    return type == "int" || type == "float" || type == "string" ? type : Log::Quote(type);
}

std::string WrongType(const std::string& type, const char* wanted) {
    return "is stored as " + TypeName(type) + " but read as " + wanted;
}

std::string WrongValue(const std::string& type, int storage) {
    return "has type " + TypeName(type) + " but holds " + StorageName(storage) + " value";
}

// Ends a Read* problem whose value was still read, as the nearest one the type holds.
constexpr const char* kReadingNearest = "; reading the nearest";

std::string ReadWideInt(const std::string& type, sqlite3_stmt* row, long long* out) {
    if (type != "int") {
        return WrongType(type, "int");
    }
    const int storage = sqlite3_column_type(row, 1);
    if (storage != SQLITE_INTEGER) {
        return WrongValue(type, storage);
    }
    *out = sqlite3_column_int64(row, 1);
    return {};
}

std::string ReadInt(const std::string& type, sqlite3_stmt* row, int* out) {
    long long stored = 0;
    if (std::string problem = ReadWideInt(type, row, &stored); !problem.empty()) {
        return problem;
    }
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
        return "holds " + std::to_string(stored) + ", out of range for int";
    }
    *out = static_cast<int>(stored);
    return {};
}

std::string ReadFloat(const std::string& type, sqlite3_stmt* row, float* out) {
    if (type != "float" && type != "int") {
        return WrongType(type, "float");
    }
    const int storage = sqlite3_column_type(row, 1);
    const bool fits = storage == SQLITE_INTEGER || (storage == SQLITE_FLOAT && type == "float");
    if (!fits) {
        return WrongValue(type, storage);
    }
    const double stored = sqlite3_column_double(row, 1);
    // Narrowing a finite double beyond the float range is undefined behaviour; such a number reads
    // as the nearest float, as the nearest value is what every range check after this one keeps.
    if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) {
        constexpr float kWidest = std::numeric_limits<float>::max();
        *out = stored > 0 ? kWidest : -kWidest;
        char text[32] = {};
        std::snprintf(text, sizeof text, "%g", stored);
        return "holds " + std::string(text) + ", out of range for float" + kReadingNearest;
    }
    *out = static_cast<float>(stored);
    return {};
}

std::string ReadString(const std::string& type, sqlite3_stmt* row, std::string* out) {
    if (type != "string") {
        return WrongType(type, "string");
    }
    const int storage = sqlite3_column_type(row, 1);
    if (storage != SQLITE_TEXT) {
        return WrongValue(type, storage);
    }
    *out = ColumnText(row, 1);
    return {};
}

void WarnUnless(std::string_view key, const std::string& problem) {
    if (!problem.empty()) {
        const bool nearest = problem.ends_with(kReadingNearest);
        Log::Warning("preference " + QuoteKey(key) + " " + problem + (nearest ? "" : "; using the default"));
    }
}

// A set not yet written: its type column and value, bound as the table stores them.
struct Held {
    const char* type = "int";
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string text;

    int Bind(sqlite3_stmt* statement) const {
        if (std::string_view(type) == "int") {
            return sqlite3_bind_int64(statement, 3, integer);
        }
        if (std::string_view(type) == "float") {
            return sqlite3_bind_double(statement, 3, real);
        }
        return BindText(statement, 3, text);
    }
};

// The Read* rules for a held value, so a read cannot tell it from a written one.
std::string ReadHeld(const Held& held, int* out) {
    if (std::string_view(held.type) != "int") {
        return WrongType(held.type, "int");
    }
    *out = static_cast<int>(held.integer);
    return {};
}
std::string ReadHeld(const Held& held, long long* out) {
    if (std::string_view(held.type) != "int") {
        return WrongType(held.type, "int");
    }
    *out = held.integer;
    return {};
}
std::string ReadHeld(const Held& held, float* out) {
    if (std::string_view(held.type) == "string") {
        return WrongType(held.type, "float");
    }
    *out = std::string_view(held.type) == "int" ? static_cast<float>(held.integer)
                                                : static_cast<float>(held.real);
    return {};
}
std::string ReadHeld(const Held& held, std::string* out) {
    if (std::string_view(held.type) != "string") {
        return WrongType(held.type, "string");
    }
    *out = held.text;
    return {};
}

}  // namespace

struct Preferences::Impl {
    Database db;
    Statement select;
    Statement update;
    Statement upsert;
    Statement keys;
    fs::path path;
    std::map<std::string, Held, std::less<>> pending;
    std::string lastFailure;  // the error of the last failed write, said once

    // Prepares the kept statements on a ready database; null with *problem set if that fails.
    static std::unique_ptr<Impl> Create(Database db, fs::path path, std::string* problem) {
        auto impl = std::make_unique<Impl>();
        constexpr unsigned kKept = SQLITE_PREPARE_PERSISTENT;
        int rc = SQLITE_OK;
        impl->select = Prepare(db.get(), "SELECT type, value FROM prefs WHERE key = ?1", kKept, &rc);
        if (rc == SQLITE_OK) {
            impl->update =
                Prepare(db.get(), "UPDATE prefs SET value = ?3 WHERE key = ?1 AND type = ?2", kKept, &rc);
        }
        if (rc == SQLITE_OK) {
            impl->upsert = Prepare(db.get(),
                                   "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) "
                                   "DO UPDATE SET type = excluded.type, value = excluded.value",
                                   kKept, &rc);
        }
        if (rc == SQLITE_OK) {
            impl->keys = Prepare(db.get(), "SELECT key FROM prefs", kKept, &rc);
        }
        if (rc != SQLITE_OK) {
            *problem = ErrorText(db.get(), rc);
            return nullptr;
        }
        impl->db = std::move(db);
        impl->path = std::move(path);
        return impl;
    }

    ~Impl() {
        if (!pending.empty() && !Retry(0)) {
            Log::Error("preferences closed with " + std::to_string(pending.size()) +
                       " change(s) not saved: " + lastFailure);
        }
    }
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Reads the held value of `key`, else the row; the default while absent or unreadable.
    template <typename T>
    T Get(std::string_view key, T value) const {
        if (const auto it = pending.find(key); it != pending.end()) {
            WarnUnless(key, ReadHeld(it->second, &value));
            return value;
        }
        Find(key, [&](const std::string& type, sqlite3_stmt* row) {
            if constexpr (std::is_same_v<T, int>) {
                WarnUnless(key, ReadInt(type, row, &value));
            } else if constexpr (std::is_same_v<T, long long>) {
                WarnUnless(key, ReadWideInt(type, row, &value));
            } else if constexpr (std::is_same_v<T, float>) {
                WarnUnless(key, ReadFloat(type, row, &value));
            } else {
                WarnUnless(key, ReadString(type, row, &value));
            }
        });
        return value;
    }

    // Calls take(type, row) while the select sits on the key's row; false when absent or unreadable.
    template <typename Take>
    bool Find(std::string_view key, Take&& take) const {
        const StatementUse use(select.get());
        int rc = BindText(select.get(), 1, key);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(select.get());
        }
        if (rc == SQLITE_ROW) {
            take(ColumnText(select.get(), 0), select.get());
            return true;
        }
        if (rc != SQLITE_DONE) {
            Log::Error("could not read preference " + QuoteKey(key) + ": " + ErrorText(db.get(), rc));
        }
        return false;
    }

    // Writes the set now, or holds it when that fails. While sets are held a new one joins them
    // without touching the file: they go together at the next retry, so a fault costs one failed
    // write a frame, not one per set, and its error is said once.
    bool Set(std::string_view key, Held held) {
        if (pending.empty()) {
            const int rc = Write(key, held);
            if (rc == SQLITE_DONE) {
                return true;
            }
            lastFailure = ErrorText(db.get(), rc);
            Log::Error("could not save preference " + QuoteKey(key) + ": " + lastFailure +
                       "; keeping it in memory and trying again");
        }
        pending.insert_or_assign(std::string(key), std::move(held));
        return false;
    }

    // Every held set in one transaction, so the file never holds half of them.
    bool Retry(int waitMs) {
        if (pending.empty()) {
            return true;
        }
        sqlite3_busy_timeout(db.get(), waitMs);
        int rc = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (auto it = pending.begin(); rc == SQLITE_OK && it != pending.end(); ++it) {
            rc = Write(it->first, it->second);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_busy_timeout(db.get(), kSetWaitMs);
        if (rc != SQLITE_OK) {
            const std::string failure = ErrorText(db.get(), rc);
            if (sqlite3_get_autocommit(db.get()) == 0) {
                sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            }
            if (failure != lastFailure) {
                lastFailure = failure;
                Log::Error("still cannot save " + std::to_string(pending.size()) +
                           " preference change(s): " + failure);
            }
            return false;
        }
        Log::Info("saved " + std::to_string(pending.size()) +
                  " preference change(s) held back by: " + lastFailure);
        pending.clear();
        lastFailure.clear();
        return true;
    }

    // Writes one row. A key set again under its type only has its value updated: SQLite then
    // skips the table's CHECK on `type`, whose IN list would otherwise build and free a temporary
    // table (and its page cache) at every set. A new key or a change of type takes the upsert.
    int Write(std::string_view key, const Held& held) {
        int rc = Step(update.get(), key, held);
        if (rc == SQLITE_DONE && sqlite3_changes(db.get()) == 0) {
            rc = Step(upsert.get(), key, held);
        }
        return rc;
    }

    static int Step(sqlite3_stmt* statement, std::string_view key, const Held& held) {
        const StatementUse use(statement);
        int rc = BindText(statement, 1, key);
        if (rc == SQLITE_OK) {
            rc = BindText(statement, 2, held.type);
        }
        if (rc == SQLITE_OK) {
            rc = held.Bind(statement);
        }
        return rc == SQLITE_OK ? sqlite3_step(statement) : rc;
    }
};

Preferences::Preferences(std::unique_ptr<Impl> impl) noexcept : impl_(std::move(impl)) {}

Preferences::~Preferences() = default;

std::string Preferences::PrepareFolder(const fs::path& dataDir) {
    return FolderProblem(dataDir);
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& dataDir, std::string* error) {
    std::string problem = FolderProblem(dataDir);
    if (!problem.empty()) {
        return Refuse(problem, error);
    }
    const fs::path file = dataDir / kFileName;
    Opened opened = OpenDatabase(file);
    if (opened.outcome == Outcome::Damaged) {
        opened.db.reset();
        if (!MoveAside(file, opened.reason, &problem)) {
            return Refuse(problem, error);
        }
        opened = OpenDatabase(file);
    }
    std::unique_ptr<Impl> impl;
    if (opened.outcome == Outcome::Ready) {
        impl = Impl::Create(std::move(opened.db), file, &opened.reason);
    }
    if (!impl) {
        return Refuse("cannot open the preferences file " + QuotePath(file) + ": " + opened.reason, error);
    }
    return std::unique_ptr<Preferences>(new Preferences(std::move(impl)));
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
    Opened opened = OpenDatabase({});
    std::unique_ptr<Impl> impl;
    if (opened.outcome == Outcome::Ready) {
        impl = Impl::Create(std::move(opened.db), {}, &opened.reason);
    }
    if (!impl) {
        return Refuse("cannot open preferences in memory: " + opened.reason, nullptr);
    }
    return std::unique_ptr<Preferences>(new Preferences(std::move(impl)));
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Get(key, defaultValue);
}

long long Preferences::GetWideInt(std::string_view key, long long defaultValue) const {
    return impl_->Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Get(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->Get(key, std::string(defaultValue));
}

bool Preferences::SetInt(std::string_view key, int value) {
    return impl_->Set(key, Held{.type = "int", .integer = value, .real = 0.0, .text = {}});
}

bool Preferences::SetFloat(std::string_view key, float value) {
    // SQLite turns a NaN into NULL, which the table refuses; held, it would fail every retry.
    if (std::isnan(value)) {
        Log::Error("could not save preference " + QuoteKey(key) + ": the value is not a number");
        return false;
    }
    return impl_->Set(key, Held{.type = "float", .integer = 0, .real = value, .text = {}});
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return impl_->Set(key, Held{.type = "string", .integer = 0, .real = 0.0, .text = std::string(value)});
}

bool Preferences::RetryPending(int waitMs) {
    return impl_->Retry(std::max(waitMs, 0));
}

size_t Preferences::pendingCount() const noexcept {
    return impl_->pending.size();
}

bool Preferences::HasKey(std::string_view key) const {
    return impl_->pending.contains(key) || impl_->Find(key, [](const std::string&, sqlite3_stmt*) {});
}

// Sorted here rather than in SQL: an outside tool's non-text key would sort apart from the text ones.
std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    sqlite3_stmt* statement = impl_->keys.get();
    const StatementUse use(statement);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        keys.push_back(ColumnText(statement, 0));
    }
    if (rc != SQLITE_DONE) {
        Log::Error("could not list preferences: " + ErrorText(impl_->db.get(), rc));
    }
    for (const auto& [key, held] : impl_->pending) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

const fs::path& Preferences::path() const noexcept {
    return impl_->path;
}
