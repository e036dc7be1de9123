/*
 * Pins down how UI rectangles follow from anchors, pivot, size and offset, and how they become
 * screen pixels. Canvas coordinates start at the bottom left with y up, while screen rectangles
 * measure y down from the top, so the conversion both scales and flips. Rectangles are read
 * straight after fields change, and the result depends on the chain of parents up to the canvas.
 * The later tests cover a canvas that follows a target in the world and a rectangle with no canvas
 * above it.
 */
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "UiTestScene.h"
#include "engine/core/Log.h"

namespace {

TEST(RectTransform, AnchorsPivotSizeAndOffsetPlaceTheRect) {
    const UiRect parent{{100, 200}, {500, 600}};  // 400 x 400
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec2 min, max;
    };
    // The size is the anchor span plus sizeDelta. The pivot point sits at the pivot's fraction of
    // that span, shifted by anchoredPosition, and the rectangle extends around it. In the inset
    // case, 400 - 40 by 400 - 20 gives 360 x 380 around (300, 400), hence (120, 210) to (480,
    // 590).
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {250, 375}, {350, 425}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 20}, {110, 220}, {140, 260}},
        {"top-right corner, inward offset",
         {1, 1},
         {1, 1},
         {1, 1},
         {50, 50},
         {-10, -10},
         {440, 540},
         {490, 590}},
        {"stretched with an inset", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -20}, {0, 0}, {120, 210}, {480, 590}},
        {"bar across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 80}, {0, 0}, {100, 520}, {500, 600}},
        {"top-left pivot on a centre anchor",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {20, 10},
         {5, -5},
         {305, 385},
         {325, 395}},
        {"stretched and offset keeps its size",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {15, -25},
         {115, 175},
         {515, 575}},
    };
    UiTestScene ui;
    RectTransform& rect = ui.Widget("w", {}, {});
    for (const Case& c : cases) {
        // All five inputs are set on each pass, so nothing carries over from the case before
        // although one widget serves them all.
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.anchoredPosition = c.anchoredPosition;
        ExpectRect(rect.Place(parent), c.min, c.max, c.what);
    }
}

TEST(RectTransform, NestedRectsFollowTheirParentAndTheCanvasRoot) {
    UiTestScene ui;
    RectTransform& panel = ui.Widget("Panel", {}, {});
    panel.Stretch(100.0f);
    RectTransform& badge = ui.Widget("Badge", {}, {60, 40}, &panel.gameObject());
    badge.anchorMin = badge.anchorMax = badge.pivot = {1, 1};
    ExpectRect(panel.Rect(), {100, 100}, {980, 1820});
    ExpectRect(badge.Rect(), {920, 1780}, {980, 1820});
    panel.anchoredPosition.y -= 50;
    ExpectRect(badge.Rect(), {920, 1730}, {980, 1770}, "read again after the parent moved");

    // A RectTransform on the canvas's own object spans the canvas whatever it says.
    auto& own = ui.canvasObject.AddComponent<RectTransform>();
    own.sizeDelta = {1, 1};
    ExpectRect(own.Rect(), {0, 0}, {1080, 1920});
}

TEST(RectTransform, ScreenRectScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
        glm::vec2 canvasSize;
        bool keepWidth = false;
    };
    // Without keepReferenceWidth, the width and height ratios are blended by their logarithms: for
    // 2160 x 960 they are 2 and 0.5, which cancel to 1 where a plain average would give 1.25. With
    // it, the smaller ratio wins in these rows: 240 / 1080 is below 648 / 1920, and the canvas
    // becomes 648 * 1080 / 240 = 2916 high.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}},    // same aspect, half size
        {{1080, 2400}, 0.0f, 1.0f, {1080, 2400}},  // taller phone, matched by width
        {{1080, 2400}, 1.0f, 1.25f, {864, 1920}},  // taller phone, matched by height
        {{2160, 960}, 0.5f, 1.0f, {2160, 960}},    // twice as wide, half as tall: log blend
        // Matched by height but keeping the reference width: a narrow window scales by width,
        // the same shape and a wide one by height as before.
        {{240, 648}, 1.0f, 240.0f / 1080.0f, {1080, 2916}, true},
        {{540, 960}, 1.0f, 0.5f, {1080, 1920}, true},
        {{1280, 720}, 1.0f, 0.375f, {1280 / 0.375f, 1920}, true},
    };
    for (const Case& c : cases) {
        UiTestScene ui;
        ui.root.screenSize = c.screen;
        ui.canvas.matchWidthOrHeight = c.match;
        ui.canvas.keepReferenceWidth = c.keepWidth;
        EXPECT_NEAR(ui.canvas.ScaleFactor(), c.scale, 1e-4f);
        ExpectRect(ui.canvas.CanvasRect(), {0, 0}, c.canvasSize);
        // A bar across the top stays on the top edge of the screen, whatever its height.
        RectTransform& bar = ui.Widget("Bar", {}, {0, 80});
        bar.anchorMin = {0, 1};
        bar.anchorMax = {1, 1};
        bar.pivot = {0.5f, 1};
        ExpectRect(bar.ScreenRect(), {0, 0}, {c.screen.x, 80 * c.scale});
    }
    UiTestScene ui;
    ui.root.screenSize = {540, 960};
    // At scale 0.5 the top edge at 400 becomes 960 - 200 = 760, and the bottom edge at 200 becomes
    // 960 - 100 = 860.
    ExpectRect(ui.Widget("w", {100, 200}, {200, 200}).ScreenRect(), {50, 760}, {150, 860},
               "y flips to pixels");
}

TEST(RectTransform, WorldSpaceCanvasFollowsItsTargetOnScreen) {
    UiTestScene ui;
    ui.root.worldToClip = glm::perspective(glm::radians(60.0f), 1080.0f / 1920.0f, 0.1f, 100.0f) *
                          glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    GameObject& customer = ui.scene.CreateObject("Customer");
    GameObject& bubbleObject = ui.scene.CreateObject("Bubble");
    auto& bubble = bubbleObject.AddComponent<Canvas>();
    bubble.mode = CanvasMode::WorldSpace;
    bubble.worldTarget = customer.transform();
    bubble.worldOffset = {0, 2, 0};
    bubble.worldSize = {200, 100};
    RectTransform& icon = ui.Widget("Icon", {}, {}, &bubbleObject);
    icon.Stretch();

    customer.transform().SetPosition({-3, 0, 0});
    ui.loop.RunFrame(0.016f);
    EXPECT_EQ(bubbleObject.transform().position(), glm::vec3(-3, 2, 0)) << "moved in LateUpdate";
    const glm::vec2 anchor = *ui.root.WorldToScreen({-3, 2, 0});
    ExpectRect(icon.ScreenRect(), anchor - glm::vec2(100, 100), anchor + glm::vec2(100, 0),
               "bottom centre on the head");

    // Target plus offset is now the origin, which projects to the middle of the screen, (540,
    // 960). No frame has run since the move, so ScreenRect has to consult the target and not the
    // position stored by the last LateUpdate.
    customer.transform().SetPosition({0, -2, 0});
    ExpectRect(bubble.ScreenRect(), {440, 860}, {640, 960}, "read before the next LateUpdate");

    // The camera is at z = 10 facing -z, so z = 20 lies behind it and the icon's screen rectangle
    // collapses to zero.
    customer.transform().SetPosition({0, 0, 20});
    EXPECT_FALSE(bubble.Visible()) << "behind the camera";
    ExpectRect(icon.ScreenRect(), {0, 0}, {0, 0});

    // No frame ran between the move to z = 20 and this call, so the position kept is newer than
    // the one the first LateUpdate stored.
    ui.scene.Destroy(customer);
    ui.loop.RunFrame(0.016f);
    EXPECT_EQ(bubble.WorldPosition(), glm::vec3(0, 2, 20)) << "stays where it last was";
}

TEST(RectTransform, ARectOutsideACanvasIsEmptyWithOneWarning) {
    Scene scene;
    GameObject& loose = scene.CreateObject("Loose");
    auto& rect = scene.CreateObject("Child", &loose.transform()).AddComponent<RectTransform>();
    // The capture starts before the first read, and the count of 1 covers both reads below, so the
    // second must not warn again.
    LogCapture log;
    ExpectRect(rect.Rect(), {0, 0}, {0, 0});
    ExpectRect(rect.ScreenRect(), {0, 0}, {0, 0});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Child' is not under a Canvas"));
    EXPECT_EQ(rect.GetCanvas(), nullptr);
}

}  // namespace
