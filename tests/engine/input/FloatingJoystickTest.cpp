#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"

namespace {

constexpr glm::vec2 kDown{400.0f, 300.0f};

class FloatingJoystickTest : public ::testing::Test {
protected:
    // Reports the pointer to the backend side and runs one physics step.
    void Step(bool down, glm::vec2 at) {
        pointer.SetPointer(down, at);
        pointer.BeginFixedStep();
        stick.Sample(pointer);
    }

    PointerInput pointer;
    FloatingJoystick stick{FloatingJoystick::Settings{.radius = 100.0f, .deadZone = 0.2f}};
};

TEST_F(FloatingJoystickTest, ValuesHaveADeadZoneRescaledFromItsEdgeAndStayInTheUnitCircle) {
    struct Case {
        glm::vec2 offsetPx;  // pointer minus where it went down, screen y down
        float h, v;
        glm::vec2 handlePx;  // handle minus centre
    };
    const std::vector<Case> cases{
        {{0, 0}, 0, 0, {0, 0}},
        {{15, 0}, 0, 0, {15, 0}},                // inside the dead zone
        {{20, 0}, 0, 0, {20, 0}},                // on its edge
        {{60, 0}, 0.5f, 0, {60, 0}},             // (0.6 - 0.2) / 0.8
        {{100, 0}, 1, 0, {100, 0}},              // the rim
        {{0, -100}, 0, 1, {0, -100}},            // up the screen is +V
        {{-30, 40}, -0.225f, -0.3f, {-30, 40}},  // length 0.5 -> 0.375, direction kept
        {{300, 0}, 1, 0, {100, 0}},              // beyond the rim: clamped
        {{300, 400}, 0.6f, -0.8f, {60, 80}},
    };
    for (const Case& c : cases) {
        Step(true, kDown);
        Step(true, kDown + c.offsetPx);
        EXPECT_NEAR(stick.Horizontal(), c.h, 1e-5f) << c.offsetPx.x << "," << c.offsetPx.y;
        EXPECT_NEAR(stick.Vertical(), c.v, 1e-5f) << c.offsetPx.x << "," << c.offsetPx.y;
        EXPECT_LE(glm::length(stick.axis()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::distance(stick.handle(), kDown + c.handlePx), 0.0f, 1e-3f);
        Step(false, kDown);
    }
}

TEST_F(FloatingJoystickTest, AppearsWhereThePointerWentDownAndHidesAtZeroOnRelease) {
    EXPECT_FALSE(stick.visible());
    Step(true, {200.0f, 500.0f});
    EXPECT_TRUE(stick.visible());
    EXPECT_EQ(stick.centre(), glm::vec2(200.0f, 500.0f));
    Step(true, {260.0f, 500.0f});
    EXPECT_EQ(stick.centre(), glm::vec2(200.0f, 500.0f)) << "the centre stays while dragging";
    EXPECT_GT(stick.Horizontal(), 0.0f);

    Step(false, {260.0f, 500.0f});
    EXPECT_FALSE(stick.visible());
    EXPECT_EQ(stick.axis(), glm::vec2(0.0f));

    // Lifted and put down elsewhere within one step gap: the next press moves the centre.
    pointer.SetPointer(true, {600.0f, 100.0f});
    pointer.SetPointer(false, {600.0f, 100.0f});
    pointer.SetPointer(true, {700.0f, 150.0f});
    for (int i = 0; i < 3; ++i) {
        pointer.BeginFixedStep();
        stick.Sample(pointer);
    }
    EXPECT_EQ(stick.centre(), glm::vec2(700.0f, 150.0f));
    EXPECT_EQ(stick.axis(), glm::vec2(0.0f));
}

TEST_F(FloatingJoystickTest, AnAxisFeedDrivesTheSameValuesAndOutranksThePointer) {
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        glm::vec2 feed;
        float h, v;
    };
    const std::vector<Case> cases{
        {{1, 1}, diagonal, diagonal},  // two keys at once: no faster on the diagonal
        {{-1, 0}, -1, 0},
        {{0.1f, 0}, 0, 0},  // a resting gamepad stick's drift
        {{0, -0.6f}, 0, -0.5f},
    };
    for (const Case& c : cases) {
        stick.SetAxisOverride(c.feed);
        EXPECT_NEAR(stick.Horizontal(), c.h, 1e-5f) << c.feed.x << "," << c.feed.y;
        EXPECT_NEAR(stick.Vertical(), c.v, 1e-5f) << c.feed.x << "," << c.feed.y;
        EXPECT_TRUE(stick.visible());
    }

    // The script's `stick 1 0 S`: pointer held, feed set; then `hold S`: held, stick at rest.
    Step(true, kDown);
    Step(true, kDown + glm::vec2(0.0f, 80.0f));
    stick.SetAxisOverride({1.0f, 0.0f});
    EXPECT_TRUE(pointer.held());
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick.Vertical(), 0.0f) << "the feed outranks the pointer";
    EXPECT_EQ(stick.handle(), kDown + glm::vec2(100.0f, 0.0f));
    stick.ClearAxisOverride();
    Step(true, kDown);
    EXPECT_TRUE(pointer.held());
    EXPECT_EQ(stick.axis(), glm::vec2(0.0f));
    EXPECT_TRUE(stick.visible());
}

TEST(FloatingJoystick, BadSettingsAndFeedsWarnAndAreNotUsed) {
    LogCapture log;
    FloatingJoystick stick(FloatingJoystick::Settings{.radius = 0.0f, .deadZone = 1.0f});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(stick.settings().radius, FloatingJoystick::Settings{}.radius);
    EXPECT_FLOAT_EQ(stick.settings().deadZone, FloatingJoystick::Settings{}.deadZone);

    stick.SetAxisOverride({1.0f, 0.0f});
    stick.SetAxisOverride({NAN, 0.0f});
    stick.SetAxisOverride({INFINITY, 0.0f});
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f) << "the last good feed stays";
}

}  // namespace
