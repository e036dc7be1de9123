#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace FileReplace {

namespace {

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

// An empty file at `path` that only its owner can read; the writer then fills it in place, so
// the finished file keeps that mode. A stale temporary of an earlier run with the same process id
// is removed first (unlinking a symbolic link removes the link, not what it names).
std::string CreatePrivate(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            return ::close(fd) == 0 ? std::string() : ErrnoText();
        }
        if (errno != EEXIST || ::unlink(path.c_str()) != 0) break;
    }
    return ErrnoText();
}

}  // namespace

std::string Refusal(const std::filesystem::path& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        return errno == ENOENT ? std::string() : ErrnoText();
    }
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISLNK(info.st_mode)) return "it is a symbolic link; only a regular file is replaced";
    if (S_ISFIFO(info.st_mode)) return "it is a FIFO; only a regular file is replaced";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "it is a device; only a regular file is replaced";
    return "it is not a regular file";
}

std::string Replace(const std::filesystem::path& target,
                    const std::function<std::string(const std::filesystem::path&)>& write) {
    if (std::string why = Refusal(target); !why.empty()) return why;
    // Beside the target, so the rename stays on one file system and is atomic.
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(getpid());
    std::string why = CreatePrivate(temp);
    if (why.empty()) why = write(temp);
    // The target may have changed while the content was written.
    if (why.empty()) why = Refusal(target);
    std::error_code ec;
    if (why.empty()) {
        std::filesystem::rename(temp, target, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    }
    return why;
}

}  // namespace FileReplace
