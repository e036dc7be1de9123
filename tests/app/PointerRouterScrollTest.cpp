// The window's wheel and drags reaching a scroll view through the pointer router, never the game.
#include <gtest/gtest.h>

#include "app/PointerRouter.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

TEST(PointerRouterScroll, TheWheelAtThePointerAndADragOnTheViewScrollIt) {
    UiTestScene ui;
    PointerInput pointer;
    FloatingJoystick joystick;
    PointerRouter router{pointer, joystick, &ui.events};
    RectTransform& view = ui.Widget("View", {0.0f, 0.0f}, {400.0f, 300.0f});
    view.gameObject().AddComponent<Image>();
    RectTransform& content = ui.Widget("Content", {0.0f, 0.0f}, {400.0f, 1000.0f}, &view.gameObject());
    // Pins the content's top left corner to the view's, so offset 0 shows its top. At 1000 tall in
    // a view of 300 it has 700 to travel, which leaves room for the wheel step and the drag
    // together.
    content.anchorMin = content.anchorMax = content.pivot = {0.0f, 1.0f};
    content.anchoredPosition = {0.0f, 0.0f};
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(content);
    ui.ButtonWidget("Row", {0.0f, 900.0f}, {400.0f, 100.0f}, &content.gameObject());

    router.Move(UiTestScene::Px({200.0f, 800.0f}));  // hovering away from the view
    // The wheel event carries no position, so the router must use the last Move; here that lies
    // above the view and nothing scrolls.
    router.Wheel(-1.0f);
    EXPECT_FLOAT_EQ(scroll.offset(), 0.0f);
    router.Move(UiTestScene::Px({200.0f, 150.0f}));
    router.Wheel(-1.0f);
    EXPECT_FLOAT_EQ(scroll.offset(), scroll.wheelStep);

    router.Down(UiTestScene::Px({200.0f, 150.0f}));
    router.Move(UiTestScene::Px({200.0f, 250.0f}));
    router.Up(UiTestScene::Px({200.0f, 250.0f}));
    // Begins a step before held() is read, as the game would see the pointer.
    pointer.BeginFixedStep();
    // The drag covers 250 - 150 = 100 and adds to the wheel's offset instead of replacing it.
    EXPECT_FLOAT_EQ(scroll.offset(), scroll.wheelStep + 100.0f);
    EXPECT_TRUE(ui.clicks.empty()) << "a drag does not click";
    EXPECT_FALSE(pointer.held()) << "nor does it steer the courier";
}

}  // namespace
