/*
 * Checks where vertical and horizontal layout groups put their children, by building small canvas
 * scenes and comparing the rectangles read back. Canvas y grows upwards, so vertical stacks are
 * worked out from the content's top edge down. No frame is run between a change and the read after
 * it, so the placement has to be current at that moment. Inactive children take up neither space
 * nor a gap.
 */
#include "UiTestScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// A 400 x 1000 group at (100,100) whose padded content is (110,140)-(480,1070), with three
// rows: 200 x 100, a hidden 150 x 50, and 300 x 80.
struct Rows : UiTestScene {
    // Members initialise in declaration order, so the list must come before the group and the rows
    // that use it.
    RectTransform& list = Widget("List", {100, 100}, {400, 1000});
    VerticalLayoutGroup& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& first = Widget("Row0", {999, 999}, {200, 100}, &list.gameObject());
    RectTransform& hidden = Widget("Row1", {}, {150, 50}, &list.gameObject());
    RectTransform& last = Widget("Row2", {}, {300, 80}, &list.gameObject());
    Rows() {
        // The order is left, right, top, bottom: 100 + 10 and 500 - 20 across, 1100 - 30 and 100 +
        // 40 in height.
        group.padding = {10, 20, 30, 40};
        group.spacing = 5;
        hidden.gameObject().SetActive(false);
    }
};

TEST(LayoutGroup, VerticalStacksActiveChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        UiAlign align;
        bool controlWidth;
        UiRect first, last;
    };
    // The two active rows and their gap take 100 + 5 + 80 = 185 of the 930 high content. Centred,
    // the remaining 745 is split, so the first row's top is 1070 - 372.5 = 697.5.
    const Case cases[] = {
        {UiAlign::TopLeft, false, {{110, 970}, {310, 1070}}, {{110, 885}, {410, 965}}},
        {UiAlign::Center, false, {{195, 597.5f}, {395, 697.5f}}, {{145, 512.5f}, {445, 592.5f}}},
        {UiAlign::BottomRight, false, {{280, 225}, {480, 325}}, {{180, 140}, {480, 220}}},
        {UiAlign::TopLeft, true, {{110, 970}, {480, 1070}}, {{110, 885}, {480, 965}}},
    };
    for (const Case& c : cases) {
        Rows ui;
        ui.group.childAlignment = c.align;
        ui.group.controlChildWidth = c.controlWidth;
        ExpectRect(ui.first.Rect(), c.first.min, c.first.max, "first");
        ExpectRect(ui.last.Rect(), c.last.min, c.last.max, "last");
    }
}

TEST(LayoutGroup, ChangesShowInTheSameFrame) {
    Rows ui;
    // The middle row now fills 915 to 965, which pushes the last row's top down to 910.
    ui.hidden.gameObject().SetActive(true);
    ExpectRect(ui.last.Rect(), {110, 830}, {410, 910}, "shown again: the last row moves down");

    RectTransform& added = ui.Widget("Row3", {}, {100, 20}, &ui.list.gameObject());
    ExpectRect(added.Rect(), {110, 805}, {210, 825}, "added below");
    ui.last.transform().SetSiblingIndex(0);
    ExpectRect(ui.last.Rect(), {110, 990}, {410, 1070}, "moved to the top");

    ui.scene.Destroy(ui.last.gameObject());
    ExpectRect(ui.first.Rect(), {110, 970}, {310, 1070}, "destroyed this frame: already gone");

    // A widget inside a row follows the row, and a click finds the row where the group put it.
    Button& buy = ui.ButtonWidget("BuyButtonClick", {}, {}, &ui.first.gameObject());
    buy.gameObject().GetComponent<RectTransform>()->Stretch(5);
    ExpectRect(buy.gameObject().GetComponent<RectTransform>()->Rect(), {115, 975}, {305, 1065});
    EXPECT_EQ(ui.ClickAt({200, 1000}), "BuyButtonClick");

    // Row0 falls back to its own position of 999, which the group left untouched: 100 + 999 =
    // 1099.
    ui.group.SetEnabled(false);
    ExpectRect(ui.first.Rect(), {1099, 1099}, {1299, 1199}, "a disabled group places nothing");
}

TEST(LayoutGroup, HorizontalLinesUpChildrenAndCanShareTheWidth) {
    UiTestScene ui;
    RectTransform& bar = ui.Widget("Tabs", {0, 0}, {1080, 200});
    auto& group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {20, 20, 0, 0};
    group.spacing = 10;
    RectTransform* tabs[4];
    for (int i = 0; i < 4; ++i) {
        // Heights run 50, 100, 150, 200, so centring in the 200 high bar shows per tab: (200 - 50)
        // / 2 = 75 below the first, 0 below the last.
        tabs[i] = &ui.Widget("Tab" + std::to_string(i), {}, {100, 50 + 50.0f * static_cast<float>(i)},
                             &bar.gameObject());
    }
    tabs[1]->gameObject().SetActive(false);

    group.childAlignment = UiAlign::Center;
    // Widths 100, 100, 100 and two gaps: 320 of the 1040 wide content, centred from x = 380.
    ExpectRect(tabs[0]->Rect(), {380, 75}, {480, 125}, "centred across");
    ExpectRect(tabs[2]->Rect(), {490, 25}, {590, 175});
    ExpectRect(tabs[3]->Rect(), {600, 0}, {700, 200});

    group.controlChildWidth = group.controlChildHeight = true;
    // Three tabs share 1040 - 2 * 10: 340 each, full height.
    ExpectRect(tabs[0]->Rect(), {20, 0}, {360, 200}, "shared");
    ExpectRect(tabs[2]->Rect(), {370, 0}, {710, 200});
    ExpectRect(tabs[3]->Rect(), {720, 0}, {1060, 200});
}

}  // namespace
