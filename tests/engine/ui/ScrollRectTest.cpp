// The scroll view: wheel and drag move its content between its two ends, only over the view,
// and a drag never clicks what it began on.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

// A 400 x 300 view at (100, 100) over 1000 units of content with a button on its first row.
struct ScrollScene : UiTestScene {
    RectTransform& view = Widget("View", {100.0f, 100.0f}, {400.0f, 300.0f});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Widget("Content", {0.0f, 0.0f}, {400.0f, 1000.0f}, &view.gameObject());

    ScrollScene() {
        view.gameObject().AddComponent<Image>();
        // With anchors and pivot at the top left, an anchoredPosition of zero puts the content's
        // top left corner on the view's, so the scroll offset shows up directly in that field. The
        // content then spans y from -600 to 400.
        content.anchorMin = content.anchorMax = content.pivot = {0.0f, 1.0f};
        content.anchoredPosition = {0.0f, 0.0f};
        scroll.content = Ref<RectTransform>(content);
        // In the 1000 high content, 900 to 1000 is the topmost band, which lands at y 300 to 400
        // on the canvas.
        ButtonWidget("FirstRow", {0.0f, 900.0f}, {400.0f, 100.0f}, &content.gameObject());
    }
};

TEST(ScrollRect, WheelMovesTheContentBetweenItsEndsOnlyOverTheView) {
    ScrollScene s;
    EXPECT_FLOAT_EQ(s.scroll.maxOffset(), 700.0f);
    struct Step {
        float notches, offset;
    };
    // The steps build on one another. A notch is worth 120 units and a negative one moves towards
    // the end: 0 + 120, then held at 1000 - 300 = 700, then 700 - 120 = 580, then held at 0.
    for (const Step step :
         {Step{-1.0f, 120.0f}, Step{-100.0f, 700.0f}, Step{1.0f, 580.0f}, Step{100.0f, 0.0f}}) {
        EXPECT_TRUE(s.events.Wheel(UiTestScene::Px({300.0f, 250.0f}), step.notches));
        EXPECT_FLOAT_EQ(s.scroll.offset(), step.offset) << step.notches;
        EXPECT_FLOAT_EQ(s.content.Rect().max.y, 400.0f + step.offset) << "the content's top moves with it";
    }
    // The view's right edge is at x = 500, so this wheel turn misses it and goes unhandled.
    EXPECT_FALSE(s.events.Wheel(UiTestScene::Px({600.0f, 250.0f}), -1.0f));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 0.0f);
}

TEST(ScrollRect, ADragScrollsWithThePointerAndDoesNotClick) {
    ScrollScene s;
    const glm::vec2 row{300.0f, 350.0f};
    EXPECT_EQ(s.ClickAt(row), "FirstRow") << "a press that stays put still clicks";

    s.events.PointerDown(UiTestScene::Px(row));
    s.events.PointerMove(UiTestScene::Px(row + glm::vec2(0.0f, UiEventSystem::kDragSlopPx - 1.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 0.0f) << "inside the slop it is not a drag yet";
    // The full 80 counts from the press point; the slop is not subtracted once the drag has begun.
    s.events.PointerMove(UiTestScene::Px(row + glm::vec2(0.0f, 80.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 80.0f) << "pulling up brings later content into view";
    s.events.PointerMove(UiTestScene::Px(row + glm::vec2(0.0f, 2000.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 700.0f);
    // Clearing right before the release means that whatever is in the list afterwards came from
    // this PointerUp, not from the earlier click.
    s.clicks.clear();
    s.events.PointerUp(UiTestScene::Px(row + glm::vec2(0.0f, 2000.0f)));
    EXPECT_TRUE(s.clicks.empty());

    // Content that fits never moves.
    s.content.sizeDelta.y = 200.0f;
    // Content of 200 in a view of 300 has a limit of 0, not -100. The first call brings the offset
    // down from 700, and the second must not lift it again.
    s.scroll.ScrollBy(-1000.0f);
    s.scroll.ScrollBy(50.0f);
    EXPECT_FLOAT_EQ(s.scroll.offset(), 0.0f);
}

TEST(ScrollRect, AHorizontalViewScrollsAlongXByDragWheelAndPlacement) {
    ScrollScene s;
    s.scroll.axis = ScrollAxis::Horizontal;
    s.content.sizeDelta = {1000.0f, 300.0f};
    EXPECT_FLOAT_EQ(s.scroll.maxOffset(), 600.0f);
    const glm::vec2 at{300.0f, 250.0f};
    s.events.PointerDown(UiTestScene::Px(at));
    // Horizontally the content moves towards negative x as the offset grows, so a pointer movement
    // of -150 gives an offset of +150.
    s.events.PointerMove(UiTestScene::Px(at - glm::vec2(150.0f, 0.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 150.0f) << "pulling left brings later content into view";
    EXPECT_FLOAT_EQ(s.content.Rect().min.x, 100.0f - 150.0f);
    s.events.PointerMove(UiTestScene::Px(at - glm::vec2(150.0f, 400.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 150.0f) << "a vertical pull leaves it";
    s.events.PointerUp(UiTestScene::Px(at));
    EXPECT_TRUE(s.events.Wheel(UiTestScene::Px(at), -10.0f));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 600.0f);

    struct Case {
        float to, offset;
    };
    for (const Case c : {Case{-80.0f, 0.0f}, Case{250.0f, 250.0f}, Case{5000.0f, 600.0f}}) {
        s.scroll.ScrollTo(c.to);
        EXPECT_FLOAT_EQ(s.scroll.offset(), c.offset) << c.to;
        EXPECT_FLOAT_EQ(s.content.anchoredPosition.x, -c.offset) << c.to;
        EXPECT_FLOAT_EQ(s.content.anchoredPosition.y, 0.0f) << "the other axis stays where it was put";
    }
}

}  // namespace
