#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"

void FrameLoop::RunFrame(float dt) {
    dt = std::max(dt, 0.0f);
    scene_.BeginFrame(dt);
    if (hooks_.pollInput) hooks_.pollInput();

    const double fixed = static_cast<double>(scene_.fixedDeltaTime());
    accumulator_ = std::min(accumulator_ + static_cast<double>(dt), static_cast<double>(maxCatchUp));
    // The small slack keeps 0.02 s steps from slipping a frame on rounding.
    while (fixed > 0.0 && accumulator_ + 1e-9 >= fixed) {
        accumulator_ -= fixed;
        if (hooks_.beginFixedStep) hooks_.beginFixedStep(static_cast<float>(fixed));
        scene_.RunFixedUpdate();
        if (hooks_.physicsStep) hooks_.physicsStep(static_cast<float>(fixed));
    }

    scene_.RunStarts();
    scene_.RunUpdates();
    scene_.RunDelayedAndRoutines();
    scene_.RunTweensAndLateUpdate();
    scene_.FlushDestroyed();
    if (hooks_.frameSettled) hooks_.frameSettled();
    if (hooks_.render) hooks_.render();
    scene_.RunEndOfFrame();
}

void FrameLoop::RunFor(float seconds, float dt) {
    if (dt <= 0.0f) return;
    // Rounded with slack so 0.5 s at 0.01 s a frame is 50 frames, not 51 from float error.
    const auto frames = static_cast<long long>(std::ceil(static_cast<double>(seconds) / dt - 1e-3));
    for (long long i = 0; i < frames; ++i) RunFrame(dt);
}
