#pragma once
// Replaces a file whole: the content goes to a temporary file beside it, which is then renamed
// over the target, so a reader sees the old file or the new one and never half of one.
#include <filesystem>
#include <functional>
#include <string>

namespace FileReplace {
// Why `target` may not be replaced, or empty: only a regular file or a path where nothing is yet
// may be. A rename over a folder, a symbolic link, a FIFO or a device would put a file in place
// of something that is not one (as root, a device node of the system).
[[nodiscard]] std::string Refusal(const std::filesystem::path& target);
// `write` fills the temporary path it is given (created empty, readable by its owner only) and
// returns an empty string, or the reason it failed. Returns the reason the replacement failed, or
// empty; on failure the target is untouched and no temporary file is left behind.
[[nodiscard]] std::string Replace(const std::filesystem::path& target,
                                  const std::function<std::string(const std::filesystem::path&)>& write);
}  // namespace FileReplace
