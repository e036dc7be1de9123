#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/OwnerOnly.h"
#include "engine/prefs/Preferences.h"

namespace fs = std::filesystem;

std::optional<FolderLock> FolderLock::Acquire(const fs::path& dataDir, std::string* error) {
    const auto fail = [error](std::string message) -> std::optional<FolderLock> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    if (std::string problem = Preferences::PrepareFolder(dataDir); !problem.empty()) {
        return fail(std::move(problem));
    }
    const fs::path file = dataDir / kFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return fail("cannot open the lock file " + Log::Quote(file.string()) + ": " +
                    std::generic_category().message(errno));
    }
    (void)MakeOwnerOnly(fd);
    // flock, not fcntl: an fcntl lock would be dropped when any other descriptor of the file closes.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) {
            return fail("another game is already running on the data folder " + Log::Quote(dataDir.string()) +
                        " (it holds " + Log::Quote(file.string()) + "); close it first");
        }
        return fail("cannot lock " + Log::Quote(file.string()) + ": " + std::generic_category().message(why));
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);
}
