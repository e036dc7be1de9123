/*
 * Steps small state machines one frame at a time and checks which state they are in, which
 * triggers are still set and how far the clip has run. Setting a trigger or float changes no state
 * by itself; the next frame evaluates the transitions and takes at most one, so each test sets its
 * inputs, runs frames and then looks. Faulty names and controllers are checked through captured
 * warnings, together with proof that the machine stayed as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// Eight frames make the 1 s clip and four the 0.5 s clips. With a step such as 0.1 the rounded
// sums could pass a clip's end one frame early or late.
constexpr float kFrame = 0.125f;  // exact in binary, so clip ends land on frames

// The courier's machine: idle and run by trigger or by speed, a one-shot jump from anywhere.
std::shared_ptr<AnimatorController> CourierController() {
    auto c = std::make_shared<AnimatorController>();
    // Names must match exactly, including the trigger spelled "Idel": the tests set it under that
    // spelling, and it is distinct from the state "Idle". Jump is the one state that does not
    // loop, which is what lets its clip end lead back to Idle.
    c->AddState("Idle", 1.0f)
        .AddState("Run", 0.5f)
        .AddState("Jump", 0.5f, false)
        .AddTrigger("Idel")
        .AddTrigger("Run")
        .AddTrigger("Jump")
        .AddFloat("Speed", 0.3f)  // between the thresholds: the triggers decide
        .OnTrigger("Idle", "Run", "Run")
        .OnTrigger("Run", "Idle", "Idel")
        .OnFloatAbove("Idle", "Run", "Speed", 0.5f)
        .OnFloatBelow("Run", "Idle", "Speed", 0.1f)
        .AnyOnTrigger("Jump", "Jump")
        .OnClipEnd("Jump", "Idle");
    // The tests rely on starting in Idle before any frame has run.
    c->defaultState = "Idle";
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : loop(scene), animator(scene.CreateObject("Courier").AddComponent<Animator>()) {
        animator.SetController(CourierController());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(kFrame);
    }

    // Declaration order matters: the loop and the animator are built from the scene, so it must
    // come first. It is also destroyed last, after the loop that refers to it.
    Scene scene;
    FrameLoop loop;
    Animator& animator;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndAreConsumedByTheTransition) {
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetTrigger("Run");
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Run");
    EXPECT_FALSE(animator.IsTriggerSet("Run"));

    animator.SetTrigger("Idel");
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Idle");
    // Extra frames give a trigger that was not cleared the chance to act again.
    Frames(3);
    EXPECT_EQ(animator.currentState(), "Idle") << "a consumed trigger does not fire again";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionReadsIt) {
    // Idle has no transition on this trigger, so it waits without expiring. Once Run is entered,
    // the following frame finds it and leaves again: Idle, Run, Idle over two frames.
    animator.SetTrigger("Idel");  // nothing leaves Idle on it
    Frames(4);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Idel"));

    animator.SetTrigger("Run");
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Run") << "one transition per frame";
    Frames(1);
    EXPECT_EQ(animator.currentState(), "Idle") << "the waiting trigger fires once Run can take it";
    EXPECT_FALSE(animator.IsTriggerSet("Idel"));

    animator.SetTrigger("Idel");
    animator.ResetTrigger("Idel");
    animator.SetTrigger("Run");
    // Two frames are needed: the first enters Run, and the second would fall back to Idle if the
    // reset had left the trigger set.
    Frames(2);
    EXPECT_EQ(animator.currentState(), "Run") << "a reset trigger is gone";
}

TEST_F(AnimatorTest, FloatThresholdsAreStrictAndDependOnTheCurrentState) {
    struct Case {
        float speed;
        const char* expected;
    };
    // Above 0.5 starts running, below 0.1 stops: between them the state holds.
    const std::vector<Case> cases{{0.5f, "Idle"}, {0.51f, "Run"},  {0.3f, "Run"},
                                  {0.1f, "Run"},  {0.05f, "Idle"}, {0.3f, "Idle"}};
    for (const Case& c : cases) {
        animator.SetFloat("Speed", c.speed);
        Frames(1);
        EXPECT_EQ(animator.currentState(), c.expected) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), c.speed);
    }
}

TEST_F(AnimatorTest, NormalisedTimeWrapsForLoopsAndAOneShotEndsIntoItsNextState) {
    Frames(10);  // 1.25 s into a 1 s loop
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);

    animator.SetTrigger("Jump");
    // The frame that enters Jump does not advance its clip. From here each frame adds 0.125 / 0.5
    // = 0.25, so two give 0.5 and the third 0.75.
    Frames(1);
    ASSERT_EQ(animator.currentState(), "Jump");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f) << "a new state starts at its beginning";
    Frames(2);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);

    animator.SetTrigger("Jump");  // already jumping: taken as done, no restart
    Frames(1);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));

    // The fourth frame brings the clip to exactly 0.5 s, and reaching the end is enough to leave.
    // Idle begins at 0 with no time carried over.
    Frames(1);  // reaches 0.5 s, the clip's end
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, UnknownOrMistypedNamesWarnWithTheNameAndObjectAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Animator&, const char*)> call;
    };
    const auto setTrigger = [](Animator& a, const char* n) { a.SetTrigger(n); };
    const auto setFloat = [](Animator& a, const char* n) { a.SetFloat(n, 9.0f); };
    const auto getFloat = [](Animator& a, const char* n) { EXPECT_EQ(a.GetFloat(n), 0.0f); };
    // Covers a state's name used as a trigger, wrong letter case, a parameter of the other type in
    // both directions, and a name that does not exist. A failed read gives 0.
    const std::vector<Case> cases{{"Idle", setTrigger},  // a state's name; triggers are case-sensitive
                                  {"run", setTrigger},  {"Speed", setTrigger}, {"Run", setFloat},
                                  {"speed", setFloat},  {"Missing", getFloat}};
    // Entering Run first makes the start differ from the default state, so a machine that was
    // reset would be noticed.
    animator.SetTrigger("Run");
    Frames(1);
    ASSERT_EQ(animator.currentState(), "Run");
    for (const Case& c : cases) {
        // A new capture for each case keeps the count at exactly one warning per call.
        LogCapture log;
        c.call(animator, c.name);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("'") + c.name + "'")) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Courier'")) << c.name;
    }
    Frames(3);
    EXPECT_EQ(animator.currentState(), "Run");
    // The value is still the initial 0.3, so none of the failed calls wrote the 9 they passed.
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.3f);
}

TEST(Animator, ABrokenControllerWarnsOnceEachAndNeverEntersAMissingState) {
    Scene scene;
    FrameLoop loop(scene);
    auto& animator = scene.CreateObject("Door").AddComponent<Animator>();
    auto c = std::make_shared<AnimatorController>();
    // Three faults in one controller: a target state that was never added, a trigger that was
    // never added, and a clip end on a state that loops. No default state is named either, and the
    // machine stands in Closed, the first one added.
    c->AddState("Closed")
        .AddState("Open", 0.5f)
        .AddTrigger("On")
        .OnTrigger("Closed", "Opne", "On")
        .OnTrigger("Closed", "Open", "Of")
        .OnClipEnd("Open", "Closed");

    LogCapture log;
    animator.SetController(c);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Opne'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Of'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "non-looping"));

    animator.SetTrigger("On");
    loop.RunFrame(kFrame);
    EXPECT_EQ(animator.currentState(), "Closed");
    // A transition that cannot be taken does not use up its trigger.
    EXPECT_TRUE(animator.IsTriggerSet("On"));

    LogCapture none;
    // Without a controller the calls still return: setting a trigger warns, a frame runs, and the
    // state name is empty.
    Animator& bare = scene.CreateObject("Bare").AddComponent<Animator>();
    bare.SetTrigger("On");
    loop.RunFrame(kFrame);
    EXPECT_EQ(bare.currentState(), "");
    EXPECT_TRUE(none.Contains(LogLevel::Warning, "no controller"));
}

}  // namespace
