#pragma once
// Keeps one process per data folder: an exclusive lock on DIR/prefs.lock. The system releases it
// when the process ends in any way, so a crash or a kill never leaves the folder locked, and no
// child process inherits it.
#include <filesystem>
#include <optional>
#include <string>

class FolderLock {
public:
    static constexpr const char* kFileName = "prefs.lock";

    // Creates DIR as Preferences::Open would and takes its lock without waiting. Empty, with
    // *error (may be null) set, when another process holds it or the folder cannot be used.
    [[nodiscard]] static std::optional<FolderLock> Acquire(const std::filesystem::path& dataDir,
                                                           std::string* error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) noexcept : fd_(fd) {}
    int fd_ = -1;
};
