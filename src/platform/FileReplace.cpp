#include "platform/FileReplace.h"

#include <unistd.h>

#include <system_error>

namespace FileReplace {

std::string Replace(const std::filesystem::path& target,
                    const std::function<std::string(const std::filesystem::path&)>& write) {
    // Beside the target, so the rename stays on one file system and is atomic.
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(getpid());
    std::string why = write(temp);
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
