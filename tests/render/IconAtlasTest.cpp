/*
 * Reads texels back from the shared baked atlas to check which size bucket serves a requested
 * side, what colour and coverage the drawings leave, and how sprites are packed. The atlas is
 * baked on the first call to BakedIcons and then only read, so the tests can run in any order.
 * Points are given in the icon's own square and mapped through the sprite's placement to a texel.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/graphics/UiIcon.h"
#include "render/BakedIcons.h"
#include "render/IconAtlas.h"

namespace {

// Rows are stored top to bottom with four bytes to a texel. Nothing checks the range, so callers
// must stay within the atlas.
glm::ivec4 TexelAt(const IconAtlas& atlas, glm::ivec2 at) {
    const std::size_t i = (static_cast<std::size_t>(at.y) * static_cast<std::size_t>(atlas.size().x) +
                           static_cast<std::size_t>(at.x)) *
                          4;
    const std::vector<std::uint8_t>& p = atlas.pixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// The baked texel under `unit` (the icon's own square, x right, y up).
glm::ivec4 TexelOf(int icon, std::size_t bucket, glm::vec2 unit) {
    // Find's result is used without a null check, so the icon must be one that is baked.
    const IconAtlas::Sprite& s = *BakedIcons().Find(icon, bucket);
    const auto side = static_cast<float>(IconAtlas::kBuckets[bucket]);
    // The atlas runs downwards, so y is flipped; taking off `from` then counts from the sprite's
    // own corner, which may lie outside the icon's square. With a side of 64 and `from` at 0, the
    // point (0.25, 0.75) lands on texel (16, 16).
    const glm::vec2 pixel = glm::vec2(unit.x, 1.0f - unit.y) * side - s.from * side;
    return TexelAt(BakedIcons(), s.at + glm::ivec2(glm::floor(pixel)));
}

TEST(IconAtlas, ASizeDrawsFromTheNearestBucketAtOrAboveIt) {
    // Side asked for, bucket drawn from: the one at or above, a little too small allowed.
    const std::pair<float, std::size_t> cases[] = {{4.0f, 0},   {32.0f, 0},  {33.0f, 0},
                                                   {40.0f, 1},  {64.0f, 1},  {100.0f, 2},
                                                   {150.0f, 3}, {192.0f, 3}, {900.0f, 3}};
    // A side of 33 still uses bucket 0 while 40 moves up to 1, and 900, larger than the rest,
    // stays at 3.
    for (const auto& [side, bucket] : cases) EXPECT_EQ(IconAtlas::BucketFor(side), bucket) << side;
}

// Cases read off the drawings: VideoAd is an orange rounded rect from x 0.06 to 0.94 (y 0.18 to
// 0.82) with a white triangle in it, Cash a green one from x 0.05; the Circle fills its square.
TEST(IconAtlas, ABakedSpriteIsItsDrawingsCoverageUntinted) {
    enum class Is { Opaque, Clear, Partial };
    struct Case {
        const char* what;
        UiIcon icon;
        std::size_t bucket;
        glm::vec2 unit;
        Is is;
        glm::vec4 color;  // for Opaque
    };
    const glm::vec4 orange(0.98f, 0.6f, 0.12f, 1.0f), white(1.0f), green(0.3f, 0.64f, 0.3f, 1.0f);
    // The rim point lies on the diagonal at 0.5 + 0.5 * cos 45° = 0.8536, where the disc's edge
    // crosses a texel.
    const Case cases[] = {
        {"inside the rect", UiIcon::VideoAd, 1, {0.15f, 0.5f}, Is::Opaque, orange},
        {"inside the triangle over it", UiIcon::VideoAd, 1, {0.48f, 0.5f}, Is::Opaque, white},
        {"left of the rect", UiIcon::VideoAd, 1, {0.02f, 0.5f}, Is::Clear, {}},
        {"above the rect", UiIcon::VideoAd, 2, {0.5f, 0.9f}, Is::Clear, {}},
        {"on its left edge", UiIcon::VideoAd, 1, {0.06f, 0.5f}, Is::Partial, {}},
        {"on its left edge, larger", UiIcon::VideoAd, 2, {0.06f, 0.5f}, Is::Partial, {}},
        {"another drawing, smallest", UiIcon::Cash, 0, {0.08f, 0.5f}, Is::Opaque, green},
        {"another drawing, largest", UiIcon::Cash, 3, {0.07f, 0.5f}, Is::Opaque, green},
        {"the disc's middle", UiIcon::Circle, 1, {0.5f, 0.5f}, Is::Opaque, white},
        {"the disc's corner", UiIcon::Circle, 1, {0.03f, 0.03f}, Is::Clear, {}},
        {"the disc's rim", UiIcon::Circle, 2, {0.8536f, 0.8536f}, Is::Partial, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::ivec4 t = TexelOf(IconId(c.icon), c.bucket, c.unit);
        switch (c.is) {
            case Is::Opaque:
                // At full alpha premultiplying changes nothing, so the drawing's colour can be
                // compared directly; one step of slack absorbs rounding.
                for (int k = 0; k < 4; ++k) EXPECT_NEAR(t[k], c.color[k] * 255.0f, 1.0f) << "channel " << k;
                break;
            case Is::Clear:
                EXPECT_EQ(t, glm::ivec4(0));
                break;
            case Is::Partial:
                EXPECT_GT(t.a, 0);
                EXPECT_LT(t.a, 255);
                // A colour channel scaled by alpha cannot exceed it: white at alpha 100 must be
                // stored as 100, not 255.
                for (int k = 0; k < 3; ++k) EXPECT_LE(t[k], t.a) << "premultiplied";
                break;
        }
    }
}

TEST(IconAtlas, EverySpriteIsDrawnApartWithAClearBorderSoFilteringDoesNotBleed) {
    const IconAtlas& atlas = BakedIcons();
    struct Placed {
        glm::ivec2 min, max;
    };
    std::vector<Placed> placed;
    for (int icon = 0; icon < kUiIconCount; ++icon) {
        // Both ways of asking must agree, since the loop below dereferences Find's result on the
        // word of Baked.
        ASSERT_EQ(IconAtlas::Baked(icon), atlas.Find(icon, 0) != nullptr) << icon;
        if (!IconAtlas::Baked(icon)) continue;
        for (std::size_t b = 0; b < IconAtlas::kBuckets.size(); ++b) {
            const IconAtlas::Sprite& s = *atlas.Find(icon, b);
            EXPECT_LE(s.from.x, 0.0f);
            EXPECT_GE(s.to.y, 1.0f);
            // Both corners are inclusive: a sprite at 10 that is 32 wide has its ring at 9 and 42.
            // The bounds are asserted before TexelAt reads there.
            const glm::ivec2 lo = s.at - 1, hi = s.at + s.size;  // the padding ring
            ASSERT_GE(lo.x, 0);
            ASSERT_GE(lo.y, 0);
            ASSERT_LT(hi.x, atlas.size().x);
            ASSERT_LT(hi.y, atlas.size().y);
            int drawn = 0, border = 0;
            for (int y = lo.y; y <= hi.y; ++y) {
                for (int x = lo.x; x <= hi.x; ++x) {
                    const bool ring = x == lo.x || y == lo.y || x == hi.x || y == hi.y;
                    const int alpha = TexelAt(atlas, {x, y}).a;
                    (ring ? border : drawn) += alpha > 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(border, 0) << "icon " << icon << " bucket " << b;
            // More than a tenth of the texels must carry some alpha, so a blank sprite cannot pass
            // by having a clear border.
            EXPECT_GT(drawn, s.size.x * s.size.y / 10) << "icon " << icon << " bucket " << b;
            for (const Placed& p : placed) {
                // The boxes include their rings, so neighbours may not share one: after a box
                // ending at x 42, the next on the same rows must start at 43 or later.
                EXPECT_FALSE(lo.x <= p.max.x && p.min.x <= hi.x && lo.y <= p.max.y && p.min.y <= hi.y)
                    << "icon " << icon << " bucket " << b << " overlaps another";
            }
            placed.push_back({lo, hi});
        }
    }
}

}  // namespace
