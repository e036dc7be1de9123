/*
 * Checks that the pixels fit the size, then writes the PNG through FileReplace; failures pass
 * through Fail, which names the target.
 */
#include "app/window/Screenshot.h"

#include "engine/core/Log.h"
#include "platform/FileReplace.h"
#include "render/PngWriter.h"

namespace {

bool Fail(const std::filesystem::path& file, const std::string& why, std::string* error) {
    if (error) *error = "cannot write the screenshot " + Log::Quote(file.string()) + ": " + why;
    return false;
}

}  // namespace

namespace Screenshot {

bool Save(const std::filesystem::path& file, glm::ivec2 size, const std::vector<unsigned char>& rgba,
          std::string* error) {
    // A 2 x 3 frame must bring 2 * 3 * 4 = 24 bytes. The sides are widened first, so the product
    // cannot overflow an int.
    if (size.x <= 0 || size.y <= 0 ||
        rgba.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        return Fail(file, "the frame has no pixels", error);
    }
    const std::string why = FileReplace::Replace(file, [&](const std::filesystem::path& temp) {
        std::string failure;
        return PngWriter::Write(temp.string(), size.x, size.y, rgba, &failure) ? std::string() : failure;
    });
    return why.empty() ? true : Fail(file, why, error);
}

}  // namespace Screenshot
