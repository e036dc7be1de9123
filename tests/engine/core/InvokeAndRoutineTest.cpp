/*
 * Steps a scene frame by frame to check when delayed calls and coroutines run and what ends them.
 * The components note the frame number, tick count or clock time they were reached at, and the
 * tests compare that with frames counted by hand. The two mechanisms differ on deactivation: a
 * repeating call goes on ticking, while a routine is dropped and does not come back with
 * reactivation.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Records the frame and step at which its delayed calls and routine stages run.
class Timeline : public Component {
public:
    std::vector<std::string> events;
    int ticks = 0;

    void Tick() { ++ticks; }
    void Once() { events.push_back("once@" + std::to_string(scene().frameCount())); }

    Routine Staged() {
        events.push_back("begin@" + std::to_string(scene().frameCount()));
        co_await NextFrame();
        events.push_back("next@" + std::to_string(scene().frameCount()));
        co_await WaitSeconds(0.2f);
        events.push_back("seconds@" + std::to_string(scene().frameCount()));
        co_await EndOfFrame();
        events.push_back("end@" + std::to_string(scene().frameCount()) + (rendered ? "+rendered" : ""));
    }
    bool rendered = false;

protected:
    // Invoke looks methods up by string, so each has to be registered under its name first;
    // "NoSuchMethod" below is not and ends in a logged error.
    void Awake() override {
        Invokable("Tick", &Timeline::Tick);
        Invokable("Once", &Timeline::Once);
    }
};

struct Delayed : ::testing::Test {
    Scene scene;
    FrameLoop loop{scene};
    Timeline& t = scene.CreateObject("t").AddComponent<Timeline>();
};

TEST_F(Delayed, RepeatingCallsKeepRunningOnADeactivatedObjectUntilCancelled) {
    t.InvokeRepeating("Tick", 1.0f, 1.0f);
    // Time stops a step short of the first call at 1.0 and then a step past it, so float rounding
    // cannot decide the result.
    loop.RunFor(0.99f, 0.01f);
    EXPECT_EQ(t.ticks, 0);
    loop.RunFor(0.02f, 0.01f);
    EXPECT_EQ(t.ticks, 1);

    t.gameObject().SetActive(false);
    // The clock goes from about 1.01 to 3.01, so the calls due at 2.0 and 3.0 bring ticks to 3.
    loop.RunFor(2.0f, 0.01f);
    EXPECT_EQ(t.ticks, 3) << "delayed calls ignore deactivation";
    EXPECT_TRUE(t.IsInvoking("Tick"));

    t.CancelInvoke("Tick");
    loop.RunFor(2.0f, 0.01f);
    EXPECT_EQ(t.ticks, 3);
    EXPECT_FALSE(t.IsInvoking("Tick"));
}

TEST_F(Delayed, CancelAllAndUnknownNames) {
    t.Invoke("Once", 0.5f);
    // With no initial delay, the zero ticks below also show that the first call does not run
    // inside InvokeRepeating itself.
    t.InvokeRepeating("Tick", 0.0f, 0.1f);
    t.CancelInvoke();
    LogCapture log;
    t.Invoke("NoSuchMethod", 0.1f);
    loop.RunFor(1.0f, 0.05f);
    EXPECT_TRUE(t.events.empty());
    EXPECT_EQ(t.ticks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchMethod"));
}

TEST_F(Delayed, DelayedCallsDieWithTheirObject) {
    t.InvokeRepeating("Tick", 0.1f, 0.1f);
    scene.Destroy(t.gameObject());
    loop.RunFor(1.0f, 0.05f);
    EXPECT_EQ(scene.invokes().count(), 0);
}

TEST_F(Delayed, RoutineResumesAtItsPointOfTheFrame) {
    loop.hooks().render = [this] { t.rendered = true; };
    loop.RunFrame(kFrame);  // frame 1
    t.rendered = false;
    t.StartCoroutine(t.Staged());
    EXPECT_EQ(t.events, (std::vector<std::string>{"begin@1"})) << "runs to its first wait at once";
    // The 0.2 s wait begins in frame 2, when the routine gets past NextFrame; twelve frames of
    // 1/60 s later is frame 14.
    loop.RunFrame(kFrame);
    EXPECT_EQ(t.events.back(), "next@2");
    for (int i = 0; i < 11; ++i) loop.RunFrame(kFrame);  // up to 0.183 s after the wait began
    EXPECT_EQ(t.events.back(), "next@2");
    loop.RunFrame(kFrame);  // 0.2 s after the wait began
    ASSERT_EQ(t.events.size(), 4u);
    EXPECT_EQ(t.events[2], "seconds@14");
    EXPECT_EQ(t.events[3], "end@14+rendered") << "end of frame comes after rendering, same frame";
}

// Starts a wait from its Update, as game code does, and notes when it ends.
class UpdateWaiter : public Component {
public:
    double started = -1, resumed = -1;

protected:
    void Update() override {
        // Update runs again in later frames; a start time that is no longer negative keeps a
        // second routine from being started.
        if (started >= 0) return;
        started = scene().preciseTime();
        StartCoroutine(Wait());
    }
    Routine Wait() {
        co_await WaitSeconds(0.1f);
        resumed = scene().preciseTime();
    }
};

TEST(Routine, AWaitStartedInUpdateCountsFromThatFrame) {
    Scene scene;
    FrameLoop loop(scene);
    loop.RunFor(0.55f, 0.05f);
    auto& w = scene.CreateObject("w").AddComponent<UpdateWaiter>();
    loop.RunFor(0.5f, 0.05f);
    // One frame is 0.05 s, so counting from the wrong frame would miss by far more than the
    // tolerance, and a wait that never ended would leave resumed at -1.
    EXPECT_NEAR(w.resumed - w.started, 0.1, 1e-6);
}

TEST_F(Delayed, DeactivationStopsRoutinesForGood) {
    loop.RunFrame(kFrame);
    t.StartCoroutine(t.Staged());
    t.gameObject().SetActive(false);
    t.gameObject().SetActive(true);
    loop.RunFor(1.0f, kFrame);
    EXPECT_EQ(t.events, (std::vector<std::string>{"begin@1"}));
    EXPECT_EQ(scene.routines().count(), 0);
}

// A routine that deactivates its own object mid-run must not be torn down under its feet.
class SelfStopper : public Component {
public:
    int after = 0;
    Routine Run() {
        co_await NextFrame();
        gameObject().SetActive(false);
        ++after;  // still runs: the stop takes effect at the next wait
        co_await NextFrame();
        ++after;
    }
};

TEST(Routine, StoppingItselfIsSafe) {
    Scene scene;
    FrameLoop loop(scene);
    auto& s = scene.CreateObject("s").AddComponent<SelfStopper>();
    s.StartCoroutine(s.Run());
    loop.RunFor(0.5f, kFrame);
    // A 0 would mean the routine was cut off at SetActive, a 2 that the stop was ignored.
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(scene.routines().count(), 0);
}

}  // namespace
