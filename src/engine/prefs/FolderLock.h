#pragma once
// Keeps one process per data folder: an exclusive lock on the folder itself, which no output of the
// game can replace or remove (and no file removed from it undoes), and one on
// DIR/prefs.lock, the file earlier builds of the game lock. The system releases both when the
// process ends in any way, so a crash or a kill never leaves the folder locked, and no child
// process inherits them.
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
    FolderLock(int folderFd, int fd) noexcept : folderFd_(folderFd), fd_(fd) {}
    int folderFd_ = -1;
    int fd_ = -1;
};
