#pragma once
// A look at a data folder as an outside tool would take it, for the tests that end the game in
// every way there is and then check what the save kept.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    [[nodiscard]] std::filesystem::path file() const { return dir_ / "prefs.sqlite3"; }
    // PRAGMA integrity_check's answer ("ok" for a whole file), or why the file cannot be opened.
    [[nodiscard]] std::string Integrity() const;
    // Every row as key -> value text.
    [[nodiscard]] std::map<std::string, std::string> Rows() const;
    [[nodiscard]] int Int(const std::string& key, int absent) const;
    // Runs `sql` on its own connection; empty, or the error.
    [[nodiscard]] std::string Exec(const std::string& sql) const;
    // Holds the write lock as another program would, for `duration`; empty, or the error.
    [[nodiscard]] std::string HoldWriteLock(std::chrono::milliseconds duration) const;
    // Files moved aside as damaged.
    [[nodiscard]] int DamagedCount() const;

private:
    std::filesystem::path dir_;
};
