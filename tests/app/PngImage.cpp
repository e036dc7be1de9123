/*
 * Decodes a PNG into a flat buffer of four bytes per pixel, rows from the top, and measures
 * rectangles of it. Load is the one place that fills the buffer. Each measuring method first puts
 * its rectangle through Clip, because At and Brightness index the buffer without a bounds check.
 * Rectangles may therefore reach past the picture: the part outside is ignored, and one with
 * nothing inside gives zero or false.
 */
#include "PngImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

std::optional<PngImage> PngImage::Load(const std::filesystem::path& file, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // Four channels are requested whatever the file holds, which is what the factor 4 in the copy
    // below and in At relies on. The deleter frees the decoder's buffer once the pixels are
    // copied.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) {
        if (error) *error = file.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    PngImage image;
    image.width_ = width;
    image.height_ = height;
    image.rgba_.assign(pixels.get(),
                       pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return image;
}

PixelRect PngImage::Part(float x, float y, float width, float height) const noexcept {
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    // Casting drops the fraction: half of a width of 101 gives 50. The result is not clipped here.
    return {static_cast<int>(x * w), static_cast<int>(y * h), static_cast<int>(width * w),
            static_cast<int>(height * h)};
}

PixelRect PngImage::Clip(const PixelRect& rect) const noexcept {
    const int x0 = std::clamp(rect.x, 0, width_);
    const int y0 = std::clamp(rect.y, 0, height_);
    // The far edge is clamped from x0 upwards, so a size is never negative. In a picture 100 wide,
    // x -10 with width 30 becomes 0 to 20, and x 120 becomes an empty strip at 100.
    const int x1 = std::clamp(rect.x + rect.width, x0, width_);
    const int y1 = std::clamp(rect.y + rect.height, y0, height_);
    return {x0, y0, x1 - x0, y1 - y0};
}

const std::uint8_t* PngImage::At(int x, int y) const noexcept {
    return rgba_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

int PngImage::Brightness(int x, int y) const noexcept {
    const std::uint8_t* p = At(x, y);
    // The weights add up to 10, so white stays at 255: (765 + 1530 + 255) / 10.
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

double PngImage::MeanBrightness(const PixelRect& rect) const {
    const PixelRect r = Clip(rect);
    double sum = 0.0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) sum += Brightness(x, y);
    }
    const double count = static_cast<double>(r.width) * static_cast<double>(r.height);
    return count > 0.0 ? sum / count : 0.0;
}

int PngImage::DistinctColours(const PixelRect& rect) const {
    const PixelRect r = Clip(rect);
    std::set<int> colours;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            const std::uint8_t* p = At(x, y);
            // The top four bits of each channel are packed into one 12-bit key. Values 16 and 31
            // fall together, while 31 and 32 count as two colours.
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    }
    return static_cast<int>(colours.size());
}

double PngImage::ChangedShare(const PngImage& other, const PixelRect& rect, int tolerance) const {
    // Pictures of unequal size count as wholly changed. The early return also keeps other.At in
    // bounds, since the rectangle is clipped to this picture only.
    if (other.width_ != width_ || other.height_ != height_) return 1.0;
    const PixelRect r = Clip(rect);
    if (r.width == 0 || r.height == 0) return 0.0;
    long changed = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            const std::uint8_t* a = At(x, y);
            const std::uint8_t* b = other.At(x, y);
            bool differs = false;
            for (int c = 0; c < 3; ++c) differs = differs || std::abs(a[c] - b[c]) > tolerance;
            changed += differs ? 1 : 0;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(r.width) * r.height);
}

double PngImage::ShareOf(const PixelRect& rect, const glm::vec4& colour, int tolerance) const {
    const PixelRect r = Clip(rect);
    if (r.width == 0 || r.height == 0) return 0.0;
    int wanted[3];
    // The colour is brought to the bytes' scale with rounding, so 0.5 becomes 128.
    for (int c = 0; c < 3; ++c)
        wanted[c] = static_cast<int>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
    long matching = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            const std::uint8_t* p = At(x, y);
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::abs(p[c] - wanted[c]) <= tolerance;
            matching += near ? 1 : 0;
        }
    }
    return static_cast<double>(matching) / (static_cast<double>(r.width) * r.height);
}

bool PngImage::HoldsText(const PixelRect& rect) const {
    constexpr int kSharpStep = 60;     // brightness levels between neighbours
    constexpr int kMaxStroke = 6;      // pixels across a glyph's stroke
    constexpr int kStrokesPerRow = 6;  // a row through a number or a word crosses many strokes
    constexpr int kTextRows = 4;       // a line of text is several pixels tall
    const PixelRect r = Clip(rect);
    int textRows = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        // A stroke is a sharp step and its way back within a few pixels; wide blocks (windows,
        // road marks, panels) have their steps far apart.
        int strokes = 0;
        // Starts far enough left that a row's first step, at x 1 or later, is more than kMaxStroke
        // away and cannot pass for the end of a stroke.
        int lastStep = -kMaxStroke - 1;
        for (int x = r.x + 1; x < r.x + r.width; ++x) {
            if (std::abs(Brightness(x, y) - Brightness(x - 1, y)) < kSharpStep) continue;
            // Each step close behind the previous one counts, so narrow gaps between strokes count
            // too. Steps at 10, 12, 18 and 30 give two: the distances 2 and 6 pass, 12 does not.
            strokes += x - lastStep <= kMaxStroke ? 1 : 0;
            lastStep = x;
        }
        textRows += strokes >= kStrokesPerRow ? 1 : 0;
    }
    return textRows >= kTextRows;
}
