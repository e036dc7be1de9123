#pragma once
// A TrueType font baked with stb_truetype into one coverage atlas at a few pixel sizes (Latin-1),
// and text laid out from it: lines broken at '\n' and wrapped at spaces, aligned in a rect. A
// requested size draws from the nearest baked size at or above it, scaled down. Texture
// coordinates are in texels, so that the atlas can share a texture with other pictures.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "render/UiPrimitives.h"

class FontAtlas {
public:
    // Reads and bakes the font; false with the reason in *error.
    [[nodiscard]] bool Load(const std::string& path, std::string* error);

    [[nodiscard]] const std::vector<unsigned char>& pixels() const noexcept { return pixels_; }
    [[nodiscard]] glm::ivec2 size() const noexcept { return {width_, height_}; }
    // Where a block of full coverage lies, for solid shapes drawn with the same texture.
    [[nodiscard]] glm::vec2 whiteUv() const noexcept { return whiteUv_; }

    [[nodiscard]] float LineHeight(float pixelSize) const noexcept;
    [[nodiscard]] float Width(std::string_view line, float pixelSize) const;
    // Lines of `text` into `lines` (cleared first), as views into `text`: broken at '\n', then
    // wrapped at spaces so that none is wider than `maxWidth` pixels unless a single word is.
    void Wrap(std::string_view text, float pixelSize, float maxWidth,
              std::vector<std::string_view>& lines) const;
    // Glyph quads (two triangles each) for wrapped `lines` in `rect` (pixels, y down).
    void Layout(std::span<const std::string_view> lines, float pixelSize, const UiRect& rect, UiAlign align,
                const glm::vec4& color, std::vector<UiVertex>& out) const;

private:
    struct Glyph {
        glm::vec2 uv0{0.0f}, uv1{0.0f};          // atlas corners, texels
        glm::vec2 offset0{0.0f}, offset1{0.0f};  // quad corners from the pen, baked pixels
        float advance = 0.0f;
    };
    struct Face {
        float pixelSize = 0.0f;
        float ascent = 0.0f;  // baked pixels above the baseline
        float lineHeight = 0.0f;
        std::vector<Glyph> glyphs;
    };
    static constexpr std::array<float, 5> kBakedSizes{16.0f, 26.0f, 40.0f, 64.0f, 100.0f};

    [[nodiscard]] const Face& FaceFor(float pixelSize) const noexcept;
    [[nodiscard]] static int GlyphIndex(char32_t codepoint) noexcept;

    std::vector<unsigned char> pixels_;
    int width_ = 0;
    int height_ = 0;
    glm::vec2 whiteUv_{0.0f};
    std::vector<Face> faces_;
};
