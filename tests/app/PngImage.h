#pragma once
// A PNG read back for pixel checks on screenshots: whether a frame shows anything, where two
// frames differ, and whether a region holds drawn text.
#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // pixels, y down
};

class PngImage {
public:
    // Empty, with *error set, when the file is missing or not a PNG.
    [[nodiscard]] static std::optional<PngImage> Load(const std::filesystem::path& file, std::string* error);

    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] PixelRect whole() const noexcept { return {0, 0, width_, height_}; }
    // A share of the picture: fractions of its width and height.
    [[nodiscard]] PixelRect Part(float x, float y, float width, float height) const noexcept;

    // Colours in `rect` after rounding each channel to 16 levels (so noise does not count).
    [[nodiscard]] int DistinctColours(const PixelRect& rect) const;
    // The share of `rect`'s pixels whose colour differs from `other`'s by more than `tolerance`
    // in some channel. The pictures must be of one size.
    [[nodiscard]] double ChangedShare(const PngImage& other, const PixelRect& rect, int tolerance = 24) const;
    // The share of `rect`'s pixels within `tolerance` of `colour` (0..1 channels, alpha ignored)
    // in every channel: how much of a region a flat UI colour covers.
    [[nodiscard]] double ShareOf(const PixelRect& rect, const glm::vec4& colour, int tolerance = 8) const;
    // Drawn text: rows crossing many thin strokes (a sharp brightness step and back within a
    // few pixels), in at least a few rows; panels, gradients, bars and the city's wide blocks
    // have none.
    [[nodiscard]] bool HoldsText(const PixelRect& rect) const;
    // The mean brightness of `rect`, 0 (black) to 255.
    [[nodiscard]] double MeanBrightness(const PixelRect& rect) const;

private:
    [[nodiscard]] PixelRect Clip(const PixelRect& rect) const noexcept;
    [[nodiscard]] const std::uint8_t* At(int x, int y) const noexcept;
    [[nodiscard]] int Brightness(int x, int y) const noexcept;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};
