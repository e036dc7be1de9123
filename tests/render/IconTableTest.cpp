/*
 * Draws icons from IconTable into triangle lists and judges the result without a screen. Raster
 * turns the triangles into a coarse grid of colours, and Differences counts the cells in which two
 * grids disagree, so pictures can be compared by how much they differ. Other checks read the
 * triangles directly: their corners against the centred square of a wide rect, and their colours
 * with and without a tint.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/graphics/UiIcon.h"
#include "render/IconTable.h"

namespace {

constexpr int kGrid = 24;

// The icon's colour at the centre of each cell of a grid over `rect` (the last triangle drawn
// wins, as it would on screen); transparent where nothing is drawn.
std::vector<glm::vec4> Raster(int icon, const UiRect& rect) {
    std::vector<UiTriangle> triangles;
    IconTable::Draw(icon, rect, glm::vec4(1.0f), triangles);
    std::vector<glm::vec4> cells(kGrid * kGrid, glm::vec4(0.0f));
    for (const UiTriangle& t : triangles) {
        for (int y = 0; y < kGrid; ++y) {
            for (int x = 0; x < kGrid; ++x) {
                // Cells are sampled at their centres: on a 240 unit square each cell is 10 wide,
                // so cell (0, 0) is tested at (5, 5).
                const glm::vec2 p =
                    rect.min + (glm::vec2(x, y) + 0.5f) / static_cast<float>(kGrid) * rect.size();
                // Each cross product tells on which side of one edge p lies, and p is inside when
                // the three signs agree. Both signs are accepted below so that triangles may wind
                // either way, and a zero, with p on an edge, counts as inside.
                const float d1 = (t.b.x - t.a.x) * (p.y - t.a.y) - (t.b.y - t.a.y) * (p.x - t.a.x);
                const float d2 = (t.c.x - t.b.x) * (p.y - t.b.y) - (t.c.y - t.b.y) * (p.x - t.b.x);
                const float d3 = (t.a.x - t.c.x) * (p.y - t.c.y) - (t.a.y - t.c.y) * (p.x - t.c.x);
                if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
                    cells[y * kGrid + x] = t.color;
            }
        }
    }
    return cells;
}

// Both grids must have the same size, since only that of a is looked at. Alpha is part of the
// distance, so an opaque black cell is 1 away from an empty one.
int Differences(const std::vector<glm::vec4>& a, const std::vector<glm::vec4>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += glm::length(a[i] - b[i]) > 0.1f ? 1 : 0;
    return n;
}

constexpr std::array kNamed{UiIcon::HotDog,  UiIcon::IceCream, UiIcon::Coffee,     UiIcon::Tace,
                            UiIcon::Burger,  UiIcon::Pizza,    UiIcon::Ramen,      UiIcon::Cash,
                            UiIcon::Tip,     UiIcon::Map,      UiIcon::Hub,        UiIcon::Settings,
                            UiIcon::Lock,    UiIcon::Close,    UiIcon::Check,      UiIcon::VideoAd,
                            UiIcon::Star,    UiIcon::Box,      UiIcon::Staff,      UiIcon::Speed,
                            UiIcon::Vehicle, UiIcon::ArrowUp,  UiIcon::Skateboard, UiIcon::Motorcycle,
                            UiIcon::Scooter, UiIcon::Bicycle,  UiIcon::Car,        UiIcon::Van};

TEST(IconTable, EveryIconIsItsOwnPicture) {
    const UiRect square{{0.0f, 0.0f}, {240.0f, 240.0f}};
    std::vector<std::vector<glm::vec4>> rasters;
    for (const UiIcon icon : kNamed) rasters.push_back(Raster(IconId(icon), square));
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        const int drawn =
            kGrid * kGrid - Differences(rasters[i], std::vector<glm::vec4>(kGrid * kGrid, glm::vec4(0.0f)));
        EXPECT_GT(drawn, kGrid * kGrid / 10) << "icon " << IconId(kNamed[i]) << " is nearly empty";
        // j stays below i, so each pair is compared once and no icon with itself. With 576 cells
        // the bound is 28, so two pictures must differ in at least 29.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GT(Differences(rasters[i], rasters[j]), kGrid * kGrid / 20)
                << "icons " << IconId(kNamed[j]) << " and " << IconId(kNamed[i]) << " look alike";
        }
    }
}

TEST(IconTable, IconsKeepTheirShapeInAWideRectWhilePanelsFillIt) {
    const UiRect wide{{10.0f, 20.0f}, {410.0f, 220.0f}};  // the centred square spans x 110..310
    for (const UiIcon icon : kNamed) {
        std::vector<UiTriangle> triangles;
        IconTable::Draw(IconId(icon), wide, glm::vec4(1.0f), triangles);
        for (const UiTriangle& t : triangles) {
            for (const glm::vec2 p : {t.a, t.b, t.c}) {
                EXPECT_TRUE(p.x >= 109.0f && p.x <= 311.0f && p.y >= 19.0f && p.y <= 221.0f)
                    << "icon " << IconId(icon) << " leaves its square at " << p.x << ", " << p.y;
            }
        }
    }
    for (const int filling : {IconId(UiIcon::None), IconId(UiIcon::Panel), IconId(UiIcon::Circle), 999}) {
        const std::vector<glm::vec4> cells = Raster(filling, wide);
        // Row 12, column 1 has its centre at x = 10 + 1.5 / 24 * 400 = 35, well left of the 110
        // where a centred square would begin; column 22 below is sampled at 385, beyond 310.
        EXPECT_NE(cells[kGrid * (kGrid / 2) + 1], glm::vec4(0.0f))
            << "icon " << filling << " reaches the left edge";
        EXPECT_NE(cells[kGrid * (kGrid / 2) + kGrid - 2], glm::vec4(0.0f)) << "and the right edge";
    }
}

TEST(IconTable, TheTintMultipliesEveryColour) {
    std::vector<UiTriangle> plain, tinted;
    const UiRect r{{0.0f, 0.0f}, {100.0f, 100.0f}};
    IconTable::Draw(IconId(UiIcon::Burger), r, glm::vec4(1.0f), plain);
    IconTable::Draw(IconId(UiIcon::Burger), r, glm::vec4(0.5f, 1.0f, 1.0f, 0.25f), tinted);
    // The loop pairs triangles by index, so unequal counts must end the test here.
    ASSERT_EQ(plain.size(), tinted.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_FLOAT_EQ(tinted[i].color.r, plain[i].color.r * 0.5f);
        EXPECT_FLOAT_EQ(tinted[i].color.a, plain[i].color.a * 0.25f);
    }
}

}  // namespace
