/*
 * Takes two flock locks without waiting, first on the data folder and then on the lock file inside
 * it, and hands both descriptors to one move-only object. Acquire succeeds only with both: a
 * failure at either step closes what was opened before it. The locks last while the descriptors
 * stay open, so the caller must keep the returned object for as long as it uses the folder.
 */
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

namespace {

std::string Busy(const fs::path& dataDir, const fs::path& held) {
    return "another game is already running on the data folder " + Log::Quote(dataDir.string()) +
           " (it holds " + Log::Quote(held.string()) + "); close it first";
}

// The folder's own lock: a descriptor of the folder, locked, or -1 with *error set.
int LockFolder(const fs::path& dataDir, std::string* error) {
    const int fd = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open the folder: " + std::generic_category().message(errno);
        return -1;
    }
    // flock ties the lock to this open of the folder, so a second Acquire within the same process
    // is refused too.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may overwrite errno.
        const int why = errno;
        close(fd);
        *error = why == EWOULDBLOCK ? Busy(dataDir, dataDir)
                                    : "cannot lock the folder: " + std::generic_category().message(why);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<FolderLock> FolderLock::Acquire(const fs::path& dataDir, std::string* error) {
    const auto fail = [error](std::string message) -> std::optional<FolderLock> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    if (std::string problem = Preferences::PrepareFolder(dataDir); !problem.empty()) {
        return fail(std::move(problem));
    }
    // LockFolder writes through its pointer unchecked, and the caller's `error` may be null.
    std::string folderProblem;
    const int folderFd = LockFolder(dataDir, &folderProblem);
    if (folderFd < 0) return fail(std::move(folderProblem));
    const fs::path file = dataDir / kFileName;
    // O_NOFOLLOW makes a symbolic link under this name fail the open rather than lead to a file
    // elsewhere.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int why = errno;
        close(folderFd);
        return fail("cannot open the lock file " + Log::Quote(file.string()) + ": " +
                    std::generic_category().message(why));
    }
    (void)MakeOwnerOnly(fd);
    // flock, not fcntl: an fcntl lock would be dropped when any other descriptor of the file closes.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        close(folderFd);
        if (why == EWOULDBLOCK) return fail(Busy(dataDir, file));
        return fail("cannot lock " + Log::Quote(file.string()) + ": " + std::generic_category().message(why));
    }
    return FolderLock(folderFd, fd);
}

// The -1 left in the source makes its destructor skip both closes.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : folderFd_(std::exchange(other.folderFd_, -1)), fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // Self-assignment would otherwise close the descriptors and then keep their stale numbers.
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        if (folderFd_ >= 0) close(folderFd_);
        folderFd_ = std::exchange(other.folderFd_, -1);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);
    if (folderFd_ >= 0) close(folderFd_);
}
