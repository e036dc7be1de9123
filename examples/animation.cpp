// Example: an Animator running a small courier controller. Triggers and a speed parameter move
// it between idle, run and a one-shot wave; each frame prints the state a renderer would pose.
// Exits 1 if the states do not follow the planned order.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

int main() {
    // Set up.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f)
        .AddState("Run", 0.6f)
        .AddState("Wave", 0.5f, false)
        .AddTrigger("Idel")
        .AddTrigger("Run")
        .AddTrigger("Wave")
        .AddFloat("Speed")
        .OnTrigger("Idle", "Run", "Run")
        .OnTrigger("Run", "Idle", "Idel")
        .OnFloatAbove("Idle", "Run", "Speed", 0.5f)
        .AnyOnTrigger("Wave", "Wave")
        .OnClipEnd("Wave", "Idle");

    Scene scene;
    FrameLoop loop(scene);
    Animator& animator = scene.CreateObject("Courier").AddComponent<Animator>();
    animator.SetController(controller);

    const float dt = 0.1f;
    std::vector<std::string> states;  // each state once, as it is entered
    for (int frame = 0; frame < 30; ++frame) {
        // Update: what game code would do on its own events.
        if (frame == 3) animator.SetTrigger("Run");
        if (frame == 10) animator.SetTrigger("Idel");
        if (frame == 14) animator.SetTrigger("Wave");
        if (frame == 22) animator.SetFloat("Speed", 0.9f);
        if (frame == 25) animator.SetTrigger("Jump");  // unknown: a warning, nothing else
        loop.RunFrame(dt);

        // Draw.
        std::printf("t=%.1f  %-5s %.2f\n", static_cast<double>(scene.time()), animator.currentState().c_str(),
                    static_cast<double>(animator.normalizedTime()));
        if (states.empty() || states.back() != animator.currentState())
            states.push_back(animator.currentState());
    }
    // Run, back to idle, the wave plays once and returns, then speed alone starts the run.
    const std::vector<std::string> expected{"Idle", "Run", "Idle", "Wave", "Idle", "Run"};
    const bool asPlanned = states == expected;
    if (!asPlanned) std::fprintf(stderr, "animation example: the states did not follow the planned order\n");
    // Tear down: the scene releases its objects.
    return asPlanned ? 0 : 1;
}
