/*
 * Checks that drawing icons through a cache gives the same triangles as drawing them straight from
 * IconTable, and that the cache keeps only shapes that are asked for again. Both routes fill plain
 * vectors that are compared triangle by triangle, so no graphics context is needed. kept() is read
 * after the draws to see how many shapes stayed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/graphics/UiIcon.h"
#include "render/IconCache.h"
#include "render/IconTable.h"

namespace {

// The largest distance between matching corners, or a huge number when the counts differ or a
// colour does not match.
float Apart(const std::vector<UiTriangle>& a, const std::vector<UiTriangle>& b) {
    // The counts are compared first because the loop below indexes both vectors with one counter;
    // two empty vectors are 0 apart.
    if (a.size() != b.size()) return 1e9f;
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (glm::length(a[i].color - b[i].color) > 1e-5f) return 1e9f;
        worst = std::max({worst, glm::length(a[i].a - b[i].a), glm::length(a[i].b - b[i].b),
                          glm::length(a[i].c - b[i].c)});
    }
    return worst;
}

TEST(IconCache, DrawsWhatTheTableDrawsWhereverTheRectIsAndHowEverTinted) {
    struct Case {
        int icon;
        UiRect first, later;  // the same size at two places
        glm::vec4 tint;
    };
    const Case cases[] = {
        {IconId(UiIcon::Panel), {{10, 20}, {210, 80}}, {{500, 300}, {700, 360}}, {0.2f, 0.4f, 0.6f, 0.9f}},
        {IconId(UiIcon::Cash), {{0, 0}, {64, 64}}, {{1200.5f, 33.25f}, {1264.5f, 97.25f}}, {1, 1, 1, 1}},
        {IconId(UiIcon::VideoAd), {{5, 5}, {125, 85}}, {{40, 900}, {160, 980}}, {1, 0.5f, 0.5f, 0.5f}},
        {IconId(UiIcon::Circle), {{0, 0}, {30, 50}}, {{77, 66}, {107, 116}}, {0, 0, 0, 1}},
        {0, {{0, 0}, {8, 8}}, {{3, 4}, {11, 12}}, {1, 1, 1, 1}},  // the plain rect
    };
    for (const Case& c : cases) {
        IconCache cache;
        for (const UiRect& rect : {c.first, c.later, c.first}) {  // seen once, then kept, then reused
            std::vector<UiTriangle> cached, direct;
            cache.Draw(c.icon, rect, c.tint, cached);
            IconTable::Draw(c.icon, rect, c.tint, direct);
            // Near x = 1200 neighbouring floats lie about 0.0001 apart, so a shape moved into
            // place may be off by rounding; 1e-3 leaves room for that.
            EXPECT_LT(Apart(cached, direct), 1e-3f) << "icon " << c.icon;
        }
        EXPECT_EQ(cache.kept(), 1u) << "one shape for one icon at one size, icon " << c.icon;
    }
}

TEST(IconCache, KeepsNoSizeItSeesOnlyOnceSoATweenDoesNotFillIt) {
    IconCache cache;
    std::vector<UiTriangle> out;
    for (int frame = 0; frame < 3 * static_cast<int>(IconCache::kCapacity); ++frame) {
        // The side grows by 0.01 a frame, 40.00, 40.01, 40.02 and so on, so no size is asked for
        // twice.
        const float side = 40.0f + 0.01f * static_cast<float>(frame);
        out.clear();
        cache.Draw(IconId(UiIcon::Settings), {{0, 0}, {side, side}}, glm::vec4(1.0f), out);
        ASSERT_FALSE(out.empty());
    }
    EXPECT_EQ(cache.kept(), 0u);
}

}  // namespace
