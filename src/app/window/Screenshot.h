#pragma once
// Saves a frame as a PNG file. The picture is written beside the target and then renamed over
// it, so a reader (a test, a tool watching the file) never sees half a picture.
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Screenshot {
// `rgba`: size.x * size.y pixels, rows from the top. False with *error (may be null) set.
[[nodiscard]] bool Save(const std::filesystem::path& file, glm::ivec2 size,
                        const std::vector<unsigned char>& rgba, std::string* error);
}  // namespace Screenshot
