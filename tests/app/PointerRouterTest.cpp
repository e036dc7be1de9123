// The window's pointer and direct stick feed reaching the game: the UI first, keys holding the
// pointer, and focus loss letting go of only what the window held.
#include <gtest/gtest.h>

#include "app/PointerRouter.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UiTestScene.h"

namespace {

// The whole path from window to game input, built anew for each use. Member order matters: the
// router is declared last because it is handed the pointer, the joystick and the scene's events,
// which must exist before it.
struct Routed : UiTestScene {
    PointerInput pointer;
    FloatingJoystick joystick;
    Button& button = ButtonWidget("Hub", {0, 0}, {200, 200});
    PointerRouter router{pointer, joystick, &events};

    static inline const glm::vec2 kOnButton = Px({100, 100});
    static constexpr glm::vec2 kOnStreet{600.0f, 900.0f};
    static constexpr glm::vec2 kRest{540.0f, 1200.0f};

    Routed() { router.SetRestSpot(kRest); }
    // One physics step's view of the input.
    void Step() {
        // The pointer goes first, so that the joystick samples this step's state and not the
        // previous one's.
        pointer.BeginFixedStep();
        joystick.Sample(pointer);
    }
};

TEST(PointerRouter, APressTheUiTakesNeverReachesTheGameButOneBesideItDoes) {
    Routed r;
    r.router.Down(Routed::kOnButton);
    r.router.Move(Routed::kOnStreet);  // dragging off the button does not hand the press over
    r.Step();
    EXPECT_FALSE(r.pointer.held());
    EXPECT_TRUE(r.router.uiHasPress());
    // The UI has kept the press all along, so coming back and lifting on the button still
    // completes a click.
    r.router.Move(Routed::kOnButton);
    r.router.Up(Routed::kOnButton);
    EXPECT_EQ(r.clicks, std::vector<std::string>{"Hub"});

    r.router.Down(Routed::kOnStreet);
    // The street press belongs to the game until its Up. Were this one accepted, the press
    // position would jump to the button, or the UI would take it and click.
    r.router.Down(Routed::kOnButton);  // a second finger is ignored
    r.Step();
    EXPECT_TRUE(r.pointer.pressedThisStep());
    EXPECT_EQ(r.pointer.pressPosition(), Routed::kOnStreet);
    r.router.Up(Routed::kOnStreet);
    r.Step();
    EXPECT_TRUE(r.pointer.releasedThisStep());
    EXPECT_EQ(r.clicks.size(), 1u) << "the ignored press must not click";
}

// A touchscreen tap that the desktop also reports as a plain mouse press at the same spot, in
// any order, clicks once; real second presses still click.
TEST(PointerRouter, ATapReportedAsTouchAndAsMouseClicksOnce) {
    using S = PointerSource;
    struct Event {
        bool down;
        S source;
        // The time passed with each event, in milliseconds; with source and position it is what
        // can tell an echo from a real second press.
        std::uint32_t ms;
        glm::vec2 at = Routed::kOnButton;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        size_t clicks;
    };
    // Still on the same button, so only the distance, not the widget hit, separates this tap from
    // an echo.
    const glm::vec2 elsewhere = Routed::kOnButton + glm::vec2(60.0f, 60.0f);  // still on the button
    // The first four cases are one tap seen twice. Each of the last three breaks one mark of an
    // echo: the double click has a single source, the later tap comes 1000 ms after the lift, and
    // the last lands elsewhere only 20 ms after it.
    const std::vector<Case> cases{
        {"touch, then its mouse echo",
         {{true, S::Touch, 0}, {false, S::Touch, 90}, {true, S::Mouse, 95}, {false, S::Mouse, 96}},
         1},
        {"mouse echo, then the touch",
         {{true, S::Mouse, 0}, {false, S::Mouse, 1}, {true, S::Touch, 2}, {false, S::Touch, 90}},
         1},
        {"interleaved, mouse first",
         {{true, S::Mouse, 0}, {true, S::Touch, 0}, {false, S::Mouse, 90}, {false, S::Touch, 90}},
         1},
        {"interleaved, touch lifts first",
         {{true, S::Touch, 0}, {true, S::Mouse, 0}, {false, S::Touch, 90}, {false, S::Mouse, 91}},
         1},
        {"a double click",
         {{true, S::Mouse, 0}, {false, S::Mouse, 80}, {true, S::Mouse, 160}, {false, S::Mouse, 240}},
         2},
        {"a tap a second after a click",
         {{true, S::Mouse, 0}, {false, S::Mouse, 80}, {true, S::Touch, 1080}, {false, S::Touch, 1160}},
         2},
        {"a tap elsewhere just after a click",
         {{true, S::Mouse, 0},
          {false, S::Mouse, 80},
          {true, S::Touch, 100, elsewhere},
          {false, S::Touch, 180, elsewhere}},
         2},
    };
    for (const Case& c : cases) {
        // A fresh router per case, so that no press remembered from the previous one can swallow a
        // click here.
        Routed r;
        for (const Event& e : c.events) {
            if (e.down) {
                r.router.Down(e.at, e.source, e.ms);
            } else {
                r.router.Up(e.at, e.source, e.ms);
            }
        }
        EXPECT_EQ(r.clicks.size(), c.clicks) << c.what;
        EXPECT_FALSE(r.router.uiHasPress()) << c.what << ": nothing left held";
    }
}

TEST(PointerRouter, TheDirectFeedHoldsThePointerAndSteersUntilItRests) {
    Routed r;
    r.router.SetDirect(glm::vec2{0.0f, 1.0f});
    r.Step();
    EXPECT_TRUE(r.pointer.held());
    // Keys have no position of their own, so the press is placed at the rest spot set in the
    // constructor.
    EXPECT_EQ(r.pointer.pressPosition(), Routed::kRest);
    EXPECT_NEAR(r.joystick.Vertical(), 1.0f, 1e-5f);
    r.router.SetDirect(glm::vec2{-1.0f, 0.0f});  // a new direction, no new press
    r.Step();
    EXPECT_FALSE(r.pointer.pressedThisStep());
    EXPECT_NEAR(r.joystick.Horizontal(), -1.0f, 1e-5f);
    // An empty value means the keys are at rest; it must both lift the pointer and clear the axis
    // override, or the courier would keep walking.
    r.router.SetDirect(std::nullopt);
    r.Step();
    EXPECT_TRUE(r.pointer.releasedThisStep());
    EXPECT_FALSE(r.joystick.hasAxisOverride());
}

TEST(PointerRouter, AFingerDownWhenTheKeysLetGoTakesOverAsAFreshPress) {
    Routed r;
    r.router.SetDirect(glm::vec2{1.0f, 0.0f});
    r.router.Down(Routed::kOnStreet);
    r.router.SetDirect(std::nullopt);
    // Window y grows downwards, so -60 drags the finger up and the stick should read a positive
    // vertical.
    r.router.Move(Routed::kOnStreet + glm::vec2{0.0f, -60.0f});
    // Keys, finger and drag all arrived before any step ran. Four steps let the handover settle,
    // so the checks do not depend on which step carries each edge.
    for (int i = 0; i < 4; ++i) r.Step();
    EXPECT_TRUE(r.pointer.held());
    EXPECT_EQ(r.joystick.centre(), Routed::kOnStreet) << "the stick centres under the finger";
    EXPECT_GT(r.joystick.Vertical(), 0.0f);
}

TEST(PointerRouter, FocusLossLetsGoOfWhatTheWindowHeldAndLeavesTheScriptsStickAlone) {
    Routed r;
    r.router.SetDirect(glm::vec2{1.0f, 0.0f});
    // This step lets the game see the held pointer first, so the Release below has something to
    // let go of.
    r.Step();
    r.router.Release();
    r.Step();
    EXPECT_FALSE(r.pointer.held());
    EXPECT_FALSE(r.pointer.releasedThisStep()) << "no release edge: the game must not act on a lift";
    EXPECT_FALSE(r.joystick.hasAxisOverride());

    // The automation script drives the same input directly.
    r.pointer.SetPointer(true, Routed::kRest);
    r.joystick.SetAxisOverride({0.0f, 1.0f});
    // The window's feed is already at rest here, so neither this nor the Release may touch a
    // pointer and an override that the router did not set.
    r.router.SetDirect(std::nullopt);
    r.router.Release();
    r.Step();
    EXPECT_TRUE(r.pointer.held());
    EXPECT_TRUE(r.joystick.hasAxisOverride());
}

}  // namespace
