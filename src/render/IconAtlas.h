#pragma once
// Every drawing of IconTable baked once into an image of premultiplied RGBA8 sprites at a few
// square sizes, so that the UI draws an icon as one textured quad with smooth edges instead of
// dozens of hard-edged triangles. The shapes are painted in order on a grid of samples per pixel
// and averaged down; a requested size draws from the nearest baked size at or above it, scaled
// down. Baked untinted: the quad's colour tints the icon as one piece. The Panel is baked as a
// square rounded rect and drawn as nine slices, so that its corners keep their shape on any rect.
// Plain CPU work; UiPass puts the image in the UI texture.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/graphics/UiIcon.h"
#include "engine/ui/UiTypes.h"
#include "render/UiPrimitives.h"

class IconAtlas {
public:
    // Baked sides, pixels. With the font they fit in 2048 rows, the least texture height OpenGL
    // ES 3.0 promises.
    static constexpr std::array<int, 4> kBuckets{32, 64, 128, 192};
    static constexpr int kPadding = 1;  // clear texels round each sprite, so filtering does not bleed

    // Bakes every icon at every bucket into an image `width` pixels wide.
    void Bake(int width);
    // Where the image lies in the texture it is drawn from, in texels.
    void Place(glm::ivec2 origin) noexcept { origin_ = origin; }

    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const noexcept { return pixels_; }  // RGBA
    [[nodiscard]] glm::ivec2 size() const noexcept { return size_; }
    [[nodiscard]] static bool Baked(int iconId) noexcept;  // false for the plain rect
    // The index into kBuckets that a sprite drawn `side` pixels big is taken from.
    [[nodiscard]] static std::size_t BucketFor(float side) noexcept;

    // Appends the triangles (texel UVs, colour `tint`) that draw `iconId` over `rect` (pixels,
    // y down): one quad for a baked icon, nine for the Panel; nothing for the plain rect.
    void Draw(int iconId, const UiRect& rect, const glm::vec4& tint, std::vector<UiVertex>& out) const;

    struct Sprite {
        glm::ivec2 at{0};    // the drawing's first texel in the image, padding excluded
        glm::ivec2 size{0};  // texels
        // The texels' corners as fractions of the icon's square (or of the whole rect for the
        // Circle and Panel): a drawing may reach a little past its square.
        glm::vec2 from{0.0f}, to{1.0f};
    };
    // The baked sprite of `iconId` at bucket `bucket`; nullptr for the plain rect.
    [[nodiscard]] const Sprite* Find(int iconId, std::size_t bucket) const noexcept;

private:
    void Quad(const UiRect& place, glm::vec2 uv0, glm::vec2 uv1, const glm::vec4& tint,
              std::vector<UiVertex>& out) const;
    void NineSlice(const Sprite& s, const UiRect& rect, const glm::vec4& tint,
                   std::vector<UiVertex>& out) const;

    std::array<std::array<Sprite, kBuckets.size()>, kUiIconCount> sprites_{};  // by icon id, then bucket
    std::vector<std::uint8_t> pixels_;
    glm::ivec2 size_{0};
    glm::ivec2 origin_{0};
};
