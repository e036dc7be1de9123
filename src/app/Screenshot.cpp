/*
 * Checks the frame, writes the PNG under a temporary name and renames it over the target, so a
 * failed write leaves an earlier screenshot as it was.
 */
#include "app/Screenshot.h"

#include <unistd.h>

#include <system_error>

#include "render/PngWriter.h"

namespace {

bool Fail(const std::filesystem::path& file, const std::string& why, std::string* error) {
    if (error) *error = "cannot write the screenshot '" + file.string() + "': " + why;
    return false;
}

}  // namespace

namespace Screenshot {

bool Save(const std::filesystem::path& file, glm::ivec2 size, const std::vector<unsigned char>& rgba,
          std::string* error) {
    // The signs are tested first because a negative size would turn huge when cast to size_t. A 2
    // by 3 frame needs 24 bytes, four per pixel.
    if (size.x <= 0 || size.y <= 0 ||
        rgba.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        return Fail(file, "the frame has no pixels", error);
    }
    std::filesystem::path temp = file;
    // The process id keeps two running instances from sharing one temporary file.
    temp += ".tmp-" + std::to_string(getpid());
    std::string why;
    if (!PngWriter::Write(temp.string(), size.x, size.y, rgba, &why)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(file, why, error);
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(file, ec.message(), error);
    }
    return true;
}

}  // namespace Screenshot
