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
        content.anchorMin = content.anchorMax = content.pivot = {0.0f, 1.0f};
        content.anchoredPosition = {0.0f, 0.0f};
        scroll.content = Ref<RectTransform>(content);
        ButtonWidget("FirstRow", {0.0f, 900.0f}, {400.0f, 100.0f}, &content.gameObject());
    }
};

TEST(ScrollRect, WheelMovesTheContentBetweenItsEndsOnlyOverTheView) {
    ScrollScene s;
    EXPECT_FLOAT_EQ(s.scroll.maxOffset(), 700.0f);
    struct Step {
        float notches, offset;
    };
    for (const Step step :
         {Step{-1.0f, 120.0f}, Step{-100.0f, 700.0f}, Step{1.0f, 580.0f}, Step{100.0f, 0.0f}}) {
        EXPECT_TRUE(s.events.Wheel(UiTestScene::Px({300.0f, 250.0f}), step.notches));
        EXPECT_FLOAT_EQ(s.scroll.offset(), step.offset) << step.notches;
        EXPECT_FLOAT_EQ(s.content.Rect().max.y, 400.0f + step.offset) << "the content's top moves with it";
    }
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
    s.events.PointerMove(UiTestScene::Px(row + glm::vec2(0.0f, 80.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 80.0f) << "pulling up brings later content into view";
    s.events.PointerMove(UiTestScene::Px(row + glm::vec2(0.0f, 2000.0f)));
    EXPECT_FLOAT_EQ(s.scroll.offset(), 700.0f);
    s.clicks.clear();
    s.events.PointerUp(UiTestScene::Px(row + glm::vec2(0.0f, 2000.0f)));
    EXPECT_TRUE(s.clicks.empty());

    // Content that fits never moves.
    s.content.sizeDelta.y = 200.0f;
    s.scroll.ScrollBy(-1000.0f);
    s.scroll.ScrollBy(50.0f);
    EXPECT_FLOAT_EQ(s.scroll.offset(), 0.0f);
}

}  // namespace
