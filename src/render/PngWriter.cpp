/*
 * Checks that the buffer holds exactly four bytes per pixel, 24 for 2 x 3, then lets stb write it
 * as tightly packed rows.
 */
#include "render/PngWriter.h"

#include <stb_image_write.h>

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                      std::string* error) {
    // Widening before multiplying keeps large sizes from overflowing int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        if (error != nullptr)
            *error = "PNG " + path + ": the pixels do not match " + std::to_string(width) + " x " +
                     std::to_string(height) + " RGBA";
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        if (error != nullptr) *error = "PNG " + path + ": cannot write the file";
        return false;
    }
    return true;
}
