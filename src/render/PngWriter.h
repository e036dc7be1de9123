#pragma once
// Writes RGBA pixels (top row first) as a PNG file, for screenshots and test images.
#include <string>
#include <vector>

class PngWriter {
public:
    // False with the reason in *error when the size does not match or the file cannot be written.
    [[nodiscard]] static bool Write(const std::string& path, int width, int height,
                                    const std::vector<unsigned char>& rgba, std::string* error);
};
