/*
 * Feeds scripted raw pointer states to a PointerInput and checks what each fixed step sees of
 * them. SetPointer may be called many times between steps; BeginFixedStep then takes at most one
 * queued press or release, and the queries describe that step until the next one begins. The last
 * test sends the same flow through a FrameLoop, where one poll is followed by several steps, and
 * counts the edges from a component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerInput.h"

namespace {

// One letter per step: P pressed (and held), H held, R released, . up.
char Read(const PointerInput& p) {
    // A '?' marks a contradiction, such as pressed but not held. No expected string contains one,
    // so a match also proves that a press step is held and a release step is not.
    if (p.pressedThisStep()) return p.held() ? 'P' : '?';
    if (p.releasedThisStep()) return p.held() ? '?' : 'R';
    return p.held() ? 'H' : '.';
}

TEST(PointerInput, EveryEdgeTheBackendReportsIsSeenOncePerStep) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // raw downs (d) and ups (u) reported before each step
        std::string expected;
    };
    // The ten edges of "dududududu" show the queue limit: eight come out, as PRPRPRPR, then '.'.
    // The oldest press and its release are both lost, so what remains still starts with a press.
    const std::vector<Case> cases{
        {"press, hold, release", {"d", "", "", "u", ""}, "PHHR."},
        {"tap between two steps", {"du", "", ""}, "PR."},
        {"repeated downs are one press", {"d", "d", "d"}, "PHH"},
        {"an up while up is nothing", {"u", ""}, ".."},
        {"lift and touch again between steps", {"d", "", "ud", "", ""}, "PHRPH"},
        {"two taps before a step", {"dudu", "", "", "", ""}, "PRPR."},
        {"taps beyond the queue drop the oldest",
         {"dududududu", "", "", "", "", "", "", "", ""},
         "PRPRPRPR."},
    };
    for (const Case& c : cases) {
        PointerInput p;
        std::string seen;
        for (const std::string& events : c.before) {
            for (char e : events) p.SetPointer(e == 'd', {0.0f, 0.0f});
            p.BeginFixedStep();
            seen += Read(p);
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST(PointerInput, PositionsBelongToTheStepThatTakesTheirEdge) {
    PointerInput p;
    p.SetPointer(true, {10.0f, 20.0f});
    p.SetPointer(true, {50.0f, 20.0f});  // dragged before the step sampled
    p.BeginFixedStep();
    EXPECT_EQ(p.pressPosition(), glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(p.position(), glm::vec2(50.0f, 20.0f));

    p.SetPointer(false, {70.0f, 20.0f});
    p.SetPointer(true, {300.0f, 40.0f});
    p.SetPointer(true, {310.0f, 40.0f});
    // This step takes only the lift. The new touch at x = 300 waits for the next step, although it
    // was reported before this one.
    p.BeginFixedStep();
    EXPECT_TRUE(p.releasedThisStep());
    EXPECT_EQ(p.position(), glm::vec2(70.0f, 20.0f)) << "where it was lifted, not where it is now";
    p.BeginFixedStep();
    EXPECT_TRUE(p.pressedThisStep());
    EXPECT_EQ(p.pressPosition(), glm::vec2(300.0f, 40.0f));
    EXPECT_EQ(p.position(), glm::vec2(310.0f, 40.0f));

    p.Reset();
    p.BeginFixedStep();
    EXPECT_EQ(Read(p), '.') << "a reset pointer is up without a release";
}

// Counts the edges it sees from FixedUpdate, as game code reads the pointer.
class EdgeCounter : public Component {
public:
    explicit EdgeCounter(const PointerInput& pointer) : pointer_(pointer) {}
    int presses = 0, releases = 0, heldSteps = 0;

protected:
    void FixedUpdate() override {
        presses += pointer_.pressedThisStep() ? 1 : 0;
        releases += pointer_.releasedThisStep() ? 1 : 0;
        heldSteps += pointer_.held() ? 1 : 0;
    }

private:
    const PointerInput& pointer_;
};

TEST(PointerInput, ATapInsideOneFrameOfSeveralStepsIsOnePressAndOneRelease) {
    Scene scene;
    PointerInput pointer;
    std::vector<std::string> frames{"", "du", "", "d", "", "u", ""};
    size_t frame = 0;
    // pollInput picks its events with its own frame counter, so the loop must not run more frames
    // than the list holds.
    FrameLoop loop(scene, {.pollInput =
                               [&] {
                                   for (char e : frames[frame]) pointer.SetPointer(e == 'd', {0.0f, 0.0f});
                                   ++frame;
                               },
                           .beginFixedStep = [&](float) { pointer.BeginFixedStep(); },
                           .physicsStep = {},
                           .render = {}});
    auto& counter = scene.CreateObject("Reader").AddComponent<EdgeCounter>(pointer);
    for (size_t i = 0; i < frames.size(); ++i) loop.RunFrame(0.06f);  // three 0.02 s steps a frame
    EXPECT_EQ(counter.presses, 2);
    EXPECT_EQ(counter.releases, 2);
    // Frames count from 0: frames 3 and 4 give three held steps each, and frame 5 releases in its
    // first step.
    EXPECT_EQ(counter.heldSteps, 1 + 6) << "the tap is held for one step; the hold from frame 3 to 5";
}

}  // namespace
