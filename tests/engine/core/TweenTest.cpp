/*
 * Starts tweens on one box and samples its position after measured stretches of time. Run plays a
 * zero-length frame first, which gets a new tween past its waiting frame without using up any of
 * the measured time. Ends are checked by running past the duration, midpoints with a tolerance.
 * Killing a tween or destroying its object must end it without the completion callback.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace {

struct Tweening : ::testing::Test {
    Scene scene;
    FrameLoop loop{scene};
    GameObject& box = scene.CreateObject("box");
    // A tween starts advancing the frame after it is made.
    void Run(float seconds) {
        loop.RunFrame(0.0f);
        loop.RunFor(seconds, 0.01f);
    }
};

TEST_F(Tweening, DefaultEaseIsOutQuadAndLinearIsStraight) {
    struct Case {
        Ease ease;
        float halfway;
    };
    for (Case c : {Case{Ease::OutQuad, 0.75f}, Case{Ease::Linear, 0.5f}}) {
        box.transform().SetPosition({0, 0, 0});
        auto tween = scene.tweens().Move(box.transform(), {10, 0, 0}, 1.0f);
        // OutQuad is not set explicitly, so the default itself is tested: 1 - (1 - 0.5)^2 = 0.75,
        // or x = 7.5 halfway.
        if (c.ease != Ease::OutQuad) tween.SetEase(c.ease);
        Run(0.5f);
        EXPECT_NEAR(box.transform().position().x, 10.0f * c.halfway, 1e-3f);
        Run(0.6f);
        EXPECT_FLOAT_EQ(box.transform().position().x, 10.0f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweening, DelayThenCompletionCallbackOnce) {
    int completed = 0;
    box.transform().SetLocalPosition({0, 5, 0});
    scene.tweens()
        .LocalMoveX(box.transform(), 4.0f, 0.5f)
        .SetDelay(1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    Run(0.9f);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 0.0f);
    // 1.25 s in all, so 0.25 s into the 0.5 s move: half of 4. One step covers 0.08, which the
    // tolerance of 0.1 allows for.
    Run(0.35f);
    EXPECT_NEAR(box.transform().localPosition().x, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, 5.0f) << "x only";
    Run(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 4.0f);
}

TEST_F(Tweening, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
    bool completed = false;
    scene.tweens()
        .LocalMove(box.transform(), {0, 1, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { completed = true; });
    Run(1.5f);
    EXPECT_NEAR(box.transform().localPosition().y, 0.5f, 0.02f) << "on its way back";
    Run(0.5f);
    EXPECT_NEAR(box.transform().localPosition().y, 0.0f, 0.02f);
    // 12.25 s in all: twelve whole legs bring the box back to its start, and a quarter of an
    // upward leg gives 0.25.
    Run(10.25f);
    EXPECT_NEAR(box.transform().localPosition().y, 0.25f, 0.02f);
    EXPECT_FALSE(completed);
}

TEST_F(Tweening, KillByTargetStopsWithoutCompleting) {
    bool completed = false;
    auto tween = scene.tweens().Move(box.transform(), {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Run(0.5f);
    const float x = box.transform().position().x;
    // The tween is found by its transform's address, and Kill returns how many it ended.
    EXPECT_EQ(scene.tweens().Kill(&box.transform()), 1);
    Run(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(box.transform().position().x, x);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, ATweenDiesWithItsObject) {
    bool completed = false;
    scene.tweens().Move(box.transform(), {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    scene.Destroy(box);
    Run(2.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(scene.tweens().activeCount(), 0);
}

}  // namespace
