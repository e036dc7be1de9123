// The F3 overlay's title: frame time and the mean time of each pass over its refresh span.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/DevOverlay.h"

namespace {

TEST(DevOverlay, ShowsTheMeanOfEachPassOverTheSpanOnlyWhileShown) {
    DevOverlay overlay("Game");
    EXPECT_EQ(overlay.Frame(0.02, 10, 0.0, {1, 2, 3, 4}), std::nullopt) << "hidden: the plain title stays";
    overlay.Toggle();
    std::optional<std::string> title;
    double now = 1.0;
    for (int frame = 0; frame < 40; ++frame, now += 0.02) {
        const double odd = frame % 2;  // passes alternate between two times; the title shows the mean
        if (auto t = overlay.Frame(0.02, 12, now, {1.0 + odd, 5.0 - odd, 0.5 + odd, 3.0})) title = t;
    }
    ASSERT_TRUE(title.has_value());
    EXPECT_NE(title->find("20.00 ms"), std::string::npos) << *title;
    EXPECT_NE(title->find("12 draw calls"), std::string::npos) << *title;
    EXPECT_NE(title->find("shadow 1.5  scene 4.5  UI 1.0  swap 3.0 ms"), std::string::npos) << *title;
    overlay.Toggle();
    EXPECT_EQ(overlay.Frame(0.02, 12, now, {}), "Game");
}

}  // namespace
