/*
 * Inspects and disturbs a save database from outside the game, over connections of its own. The
 * database calls open the file, do their work and close it again, so no handle passes from one
 * call to the next. Queries go through Each, which hands rows to a callback, while Exec and
 * HoldWriteLock run their statements directly.
 */
#include "SaveFolder.h"

#include <sqlite3.h>

#include <memory>
#include <thread>

namespace {

struct Closer {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

// Only Exec creates a missing file: a look at the save must not make one.
Db OpenDb(const std::filesystem::path& file, bool create = false) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    // SQLite usually hands back a handle even when opening fails, and it still needs closing, so
    // it is owned before any check; the failure then surfaces at the first statement.
    Db db(raw);
    if (db) sqlite3_busy_timeout(db.get(), 2000);
    return db;
}

template <typename OnRow>
std::string Each(const std::filesystem::path& file, const std::string& sql, OnRow&& onRow) {
    const Db db = OpenDb(file);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db.get());
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    // The message belongs to the connection, so it is copied before finalize runs and db closes.
    std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db.get());
    sqlite3_finalize(statement);
    return error;
}

std::string Text(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string SaveFolder::Integrity() const {
    std::string answer;
    const std::string error = Each(file(), "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        answer += (answer.empty() ? "" : "; ") + Text(row, 0);
    });
    return error.empty() ? answer : error;
}

std::map<std::string, std::string> SaveFolder::Rows() const {
    std::map<std::string, std::string> rows;
    (void)Each(file(), "SELECT key, value FROM prefs",
               [&](sqlite3_stmt* row) { rows[Text(row, 0)] = Text(row, 1); });
    return rows;
}

// Rows drops its error, so an unreadable save also gives `absent`. A value that is present must
// start with a number, or stoi throws.
int SaveFolder::Int(const std::string& key, int absent) const {
    const std::map<std::string, std::string> rows = Rows();
    const auto it = rows.find(key);
    return it == rows.end() ? absent : std::stoi(it->second);
}

std::string SaveFolder::Exec(const std::string& sql) const {
    const Db db = OpenDb(file(), true);
    char* message = nullptr;
    const int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message);
    std::string error = rc == SQLITE_OK ? "" : (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return error;
}

std::string SaveFolder::HoldWriteLock(std::chrono::milliseconds duration) const {
    const Db db = OpenDb(file());
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would leave it until the first
    // write. Getting it may take up to the 2 s busy timeout.
    if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db.get());
    }
    std::this_thread::sleep_for(duration);
    return sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
               ? ""
               : sqlite3_errmsg(db.get());
}

int SaveFolder::DamagedCount() const {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        // The -wal and -shm names are SQLite's side files, so a database with both still counts
        // once.
        if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            ++count;
        }
    }
    return count;
}
