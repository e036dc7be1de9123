/*
 * Runs position and alpha tweens on one toast widget and checks their value midway, their exact
 * end and their completion callbacks. A test starts a tween, advances the scene's loop in small
 * fixed steps through Run, and then reads the widget or component that the tween writes to. The
 * last test ends tweens early, by killing them and by destroying their target, and expects no
 * callback.
 */
#include <functional>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

struct Tweens : UiTestScene {
    RectTransform& toast = Widget("Toast", {0, 0}, {300, 100});
    // A tween starts advancing the frame after it is made.
    void Run(float seconds) {
        // This frame of zero length uses up the frame in which new tweens do not advance yet, so
        // the steps that follow give them the full `seconds`.
        loop.RunFrame(0.0f);
        loop.RunFor(seconds, 0.01f);
    }
};

TEST(UiTweens, AnchoredMovesReachTheirEndAndComplete) {
    Tweens ui;
    int completed = 0;
    ui.toast.anchoredPosition = {10, 20};
    UiTweens::AnchorPos(ui.toast, {110, 220}, 1.0f).OnComplete([&] { ++completed; });
    ui.Run(0.5f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way, so x is near 85.
    EXPECT_NEAR(ui.toast.anchoredPosition.x, 10 + 100 * 0.75f, 1.0f) << "out-quad by default";
    ui.Run(0.6f);
    EXPECT_EQ(ui.toast.anchoredPosition, glm::vec2(110, 220));
    EXPECT_EQ(completed, 1);

    UiTweens::AnchorPosX(ui.toast, -50, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] {
        ++completed;
    });
    ui.Run(0.5f);
    // Of the 0.5 s run, 0.25 s is delay, leaving half of the move from 110 to -50, which is 30.
    EXPECT_NEAR(ui.toast.anchoredPosition.x, 30, 3.0f) << "halfway after the delay";
    ui.Run(0.5f);
    EXPECT_EQ(ui.toast.anchoredPosition, glm::vec2(-50, 220)) << "x only";
    EXPECT_EQ(completed, 2);
    ExpectRect(ui.toast.Rect(), {-50, 220}, {250, 320}, "the rect follows");
}

TEST(UiTweens, FadesReachTheirAlphaKeepingTheColour) {
    struct Case {
        const char* what;
        std::function<TweenHandle(GameObject&)> fade;
        std::function<float(GameObject&)> alpha;
        float end;
    };
    const glm::vec4 red{1, 0, 0, 1};
    const Case cases[] = {
        {"group", [](GameObject& o) { return UiTweens::Fade(o.AddComponent<CanvasGroup>(), 0.0f, 0.3f); },
         [](GameObject& o) { return o.GetComponent<CanvasGroup>()->alpha(); }, 0.0f},
        {"image",
         [red](GameObject& o) {
             auto& image = o.AddComponent<Image>();
             image.color = red;
             return UiTweens::Fade(image, 0.25f, 0.3f);
         },
         [](GameObject& o) { return o.GetComponent<Image>()->color.a; }, 0.25f},
        {"text, end clamped",
         [red](GameObject& o) {
             auto& text = o.AddComponent<Text>();
             text.color = red;
             // Starting from alpha 0 makes this the one case that fades in. Its requested end of
             // 1.5 must stop at 1.
             text.color.a = 0;
             return UiTweens::Fade(text, 1.5f, 0.3f);
         },
         [](GameObject& o) { return o.GetComponent<Text>()->color.a; }, 1.0f},
    };
    for (const Case& c : cases) {
        Tweens ui;
        bool completed = false;
        GameObject& o = ui.toast.gameObject();
        c.fade(o).OnComplete([&] { completed = true; });
        ui.Run(0.15f);
        const float mid = c.alpha(o);
        // The bounds are the end and its complement in ascending order, for example 0.25 and 0.75
        // for the image, so a fade that has not moved or has already finished fails.
        EXPECT_GT(mid, std::min(c.end, 1.0f - c.end)) << c.what << ": on its way";
        EXPECT_LT(mid, std::max(c.end, 1.0f - c.end)) << c.what;
        ui.Run(0.2f);
        EXPECT_FLOAT_EQ(c.alpha(o), c.end) << c.what;
        EXPECT_TRUE(completed) << c.what;
    }
    Tweens ui;
    auto& image = ui.toast.gameObject().AddComponent<Image>();
    image.color = red;
    UiTweens::Fade(image, 0.0f, 0.1f);
    ui.Run(0.2f);
    EXPECT_EQ(image.color, glm::vec4(1, 0, 0, 0)) << "only alpha changes";
}

TEST(UiTweens, KillByWidgetStopsWithoutCompletingAndDestroyingTheWidgetEndsIt) {
    Tweens ui;
    bool completed = false;
    auto& group = ui.toast.gameObject().AddComponent<CanvasGroup>();
    UiTweens::AnchorPos(ui.toast, {0, 500}, 1.0f).OnComplete([&] { completed = true; });
    UiTweens::Fade(group, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    ui.Run(0.5f);
    const glm::vec2 at = ui.toast.anchoredPosition;
    // Kill selects by the component being tweened and returns how many it stopped. The fade
    // belongs to the group, so it survives although both sit on one object.
    EXPECT_EQ(ui.scene.tweens().Kill(&ui.toast), 1) << "the move only";
    ui.Run(0.2f);
    EXPECT_EQ(ui.toast.anchoredPosition, at);
    EXPECT_LT(group.alpha(), 0.5f) << "the fade goes on";

    ui.scene.Destroy(ui.toast.gameObject());
    // The fade had about 0.3 s left, so one more second would have completed it had it outlived
    // its widget.
    ui.Run(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(ui.scene.tweens().activeCount(), 0);
}

}  // namespace
