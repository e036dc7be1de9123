#pragma once
// Replaces a file whole: the content goes to a temporary file beside it, which is then renamed
// over the target, so a reader sees the old file or the new one and never half of one.
#include <filesystem>
#include <functional>
#include <string>

namespace FileReplace {
// `write` fills the temporary path it is given and returns an empty string, or the reason it
// failed. Returns the reason the replacement failed, or empty; on failure the target is untouched
// and no temporary file is left behind.
[[nodiscard]] std::string Replace(const std::filesystem::path& target,
                                  const std::function<std::string(const std::filesystem::path&)>& write);
}  // namespace FileReplace
