// Direction keys and the gamepad's stick as one joystick feed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StickFeed.h"

namespace {

TEST(StickFeed, KeysWinOppositesCancelDiagonalsStayUnitAndARestingStickIsNoFeed) {
    constexpr float kDeadZone = 0.15f;
    // One over the square root of two: a diagonal with both parts this size has length 1, the same
    // as a single key.
    constexpr float kHalf = 0.70710678f;
    struct Case {
        std::string what;
        DirectionKeys keys;
        glm::vec2 stick;
        std::optional<glm::vec2> axis;
    };
    // The resting stick has a length of about 0.11, under the 0.15 dead zone. Beyond the zone the
    // stick's values pass through unscaled. Left with right gives a zero axis rather than no axis,
    // so the fully pushed stick stays ignored.
    const std::vector<Case> cases{
        {"nothing", {}, {0.0f, 0.0f}, std::nullopt},
        {"stick inside the dead zone", {}, {0.1f, -0.05f}, std::nullopt},
        {"stick", {}, {0.3f, -0.6f}, glm::vec2{0.3f, -0.6f}},
        {"up", {.up = true}, {0.0f, 0.0f}, glm::vec2{0.0f, 1.0f}},
        {"down and left", {.down = true, .left = true}, {0.0f, 0.0f}, glm::vec2{-kHalf, -kHalf}},
        {"keys over the stick", {.right = true}, {0.0f, 1.0f}, glm::vec2{1.0f, 0.0f}},
        {"left and right cancel but still hold",
         {.left = true, .right = true},
         {0.0f, 1.0f},
         glm::vec2{0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec2> axis = StickFeed::Axis(c.keys, c.stick, kDeadZone);
        // Stopping on a mismatch keeps the reads below from opening an empty optional.
        ASSERT_EQ(axis.has_value(), c.axis.has_value()) << c.what;
        if (!axis) continue;
        EXPECT_NEAR(axis->x, c.axis->x, 1e-5f) << c.what;
        EXPECT_NEAR(axis->y, c.axis->y, 1e-5f) << c.what;
    }
}

}  // namespace
