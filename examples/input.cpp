// Example: the pointer and the floating joystick fed by a scripted drag, sampled each physics
// step through the frame loop's hooks, then a keyboard-style axis feed driving the same stick.
// Exits 1 if the stick shows, stops at its rim or hides other than planned.
#include <cmath>
#include <cstdio>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"

int main() {
    // Set up: the backend feeds the pointer in pollInput; each step samples it.
    Scene scene;
    PointerInput pointer;
    FloatingJoystick stick(FloatingJoystick::Settings{.radius = 100.0f, .deadZone = 0.15f});
    int frame = 0;
    const glm::vec2 down{640.0f, 500.0f};
    FrameLoop loop(scene, {.pollInput =
                               [&] {
                                   // A drag: down, sweep right and up past the rim, then lift.
                                   if (frame >= 2 && frame < 14) {
                                       const float t = static_cast<float>(frame - 2) / 8.0f;
                                       pointer.SetPointer(true, down + glm::vec2(120.0f, -60.0f) * t);
                                   }
                                   if (frame == 14) pointer.SetPointer(false, down);
                               },
                           .beginFixedStep =
                               [&](float) {
                                   pointer.BeginFixedStep();
                                   stick.Sample(pointer);
                               },
                           .physicsStep = {},
                           .render = {}});

    bool asPlanned = true;
    for (frame = 0; frame < 24; ++frame) {
        // Update: after the drag, two arrow keys held together (the diagonal is not faster).
        if (frame == 18) stick.SetAxisOverride({1.0f, 1.0f});
        if (frame == 22) stick.ClearAxisOverride();
        loop.RunFrame(1.0f / 30.0f);

        // Draw.
        if (stick.visible()) {
            std::printf("frame %2d  held=%d  centre (%4.0f,%4.0f) handle (%4.0f,%4.0f)  H %+.2f V %+.2f\n",
                        frame, pointer.held() ? 1 : 0, static_cast<double>(stick.centre().x),
                        static_cast<double>(stick.centre().y), static_cast<double>(stick.handle().x),
                        static_cast<double>(stick.handle().y), static_cast<double>(stick.Horizontal()),
                        static_cast<double>(stick.Vertical()));
        } else {
            std::printf("frame %2d  held=%d  (hidden)\n", frame, pointer.held() ? 1 : 0);
        }
        // Shown while dragged or steered by keys, never past full tilt; the diagonal is no faster.
        const bool shown = (frame >= 2 && frame < 14) || (frame >= 18 && frame < 22);
        const float tilt = std::hypot(stick.Horizontal(), stick.Vertical());
        asPlanned &= stick.visible() == shown && tilt <= 1.0f + 1e-4f;
        if (frame == 13 || frame == 20) asPlanned &= std::abs(tilt - 1.0f) < 1e-3f;
    }
    if (!asPlanned) std::fprintf(stderr, "input example: the stick did not show, tilt or hide as planned\n");
    // Tear down: nothing to release.
    return asPlanned ? 0 : 1;
}
