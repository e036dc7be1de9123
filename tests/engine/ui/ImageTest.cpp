/*
 * Checks that an image's fill amount stays between 0 and 1, and that its drawn colour combines
 * sprite tint, own colour and the alpha of the enabled groups above it.
 */
#include <limits>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"

namespace {

TEST(Image, FillAmountIsClampedToZeroToOne) {
    UiTestScene ui;
    auto& bar = ui.Widget("Bar", {}, {}).gameObject().AddComponent<Image>();
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f) << "full by default";
    struct Case {
        float set, read;
    };
    // NaN fails every ordered comparison, so a clamp built on those alone can let it through; here
    // it must read back as 0.
    for (Case c : {Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{3.0f, 1.0f},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        bar.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(bar.fillAmount(), c.read) << c.set;
    }
}

TEST(Image, DrawColourTintsTheSpriteAndTakesTheGroupsAlpha) {
    UiTestScene ui;
    RectTransform& panel = ui.Widget("Panel", {}, {});
    auto& outer = panel.gameObject().AddComponent<CanvasGroup>();
    RectTransform& row = ui.Widget("Row", {}, {}, &panel.gameObject());
    auto& inner = row.gameObject().AddComponent<CanvasGroup>();
    auto& icon = ui.Widget("Icon", {}, {}, &row.gameObject()).gameObject().AddComponent<Image>();
    icon.sprite.color = {1, 0.5f, 1, 1};
    icon.color = {0.5f, 1, 1, 0.8f};
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    // Alpha is 1 * 0.8 * 0.5 * 0.5 = 0.2. Halving is exact in binary floats, so EXPECT_EQ can
    // compare without a tolerance.
    EXPECT_EQ(icon.DrawColor(), glm::vec4(0.5f, 0.5f, 1, 0.2f));
    EXPECT_FLOAT_EQ(inner.EffectiveAlpha(), 0.25f);
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(icon.DrawColor().a, 0.4f) << "a disabled group does not fade";
}

}  // namespace
