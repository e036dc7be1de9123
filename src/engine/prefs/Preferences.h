#pragma once
// The saved preferences: typed values under string keys, kept in DIR/prefs.sqlite3 and written
// through at every set, so the player's progress survives the game being killed at any moment.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Preferences {
public:
    // Opens or creates DIR/prefs.sqlite3, creating DIR and its parents if missing. A damaged file is
    // moved aside (prefs.sqlite3.damaged-<UTC time>) with an error line and a fresh one is started.
    // Returns null, logs, and fills *error (may be null) when the folder cannot be created or written
    // or the file cannot be opened even after moving a damaged one aside.
    [[nodiscard]] static std::unique_ptr<Preferences> Open(const std::filesystem::path& dataDir,
                                                           std::string* error);
    // Creates DIR and missing parents (DIR itself owner-only) and checks that it can hold the
    // save; returns what is wrong, or empty. Open does this first.
    [[nodiscard]] static std::string PrepareFolder(const std::filesystem::path& dataDir);
    // Same behaviour with nothing on disk (tests, tools); path() is empty.
    [[nodiscard]] static std::unique_ptr<Preferences> OpenInMemory();

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // While `key` is absent the default is returned and not stored. A value stored under another
    // type reads as the default with a warning; the one conversion is an int row read as a float.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    // An int row at its full 64 bits, for telling a number past what GetInt holds from one inside.
    [[nodiscard]] long long GetWideInt(std::string_view key, long long defaultValue) const;
    // A number past the float range reads as the nearest float, with a warning.
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // Replaces the key's value and type and commits before returning true. A write that fails
    // (disk full, read-only file, another writer's lock) is held in memory instead: reads return
    // it, the error is logged once, and the call returns false. While any set is held, later sets
    // join it without writing; RetryPending writes them all. A NaN is refused (false, logged).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);  // [Limit: not NaN]
    bool SetString(std::string_view key, std::string_view value);

    // Writes every held set in one transaction, waiting at most `waitMs` for another connection's
    // lock; true when none is held any more. Call once a frame while pendingCount() > 0, and once
    // with a longer wait before closing. Closing still holding sets tries once more and logs.
    bool RetryPending(int waitMs = kFrameWaitMs);
    [[nodiscard]] size_t pendingCount() const noexcept;
    static constexpr int kFrameWaitMs = 2;

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> Keys() const;               // byte order
    [[nodiscard]] const std::filesystem::path& path() const noexcept;  // the file; empty in memory

private:
    struct Impl;
    explicit Preferences(std::unique_ptr<Impl> impl) noexcept;
    std::unique_ptr<Impl> impl_;
};
