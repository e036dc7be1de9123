#pragma once
// Runs one frame of a Scene in the engine's fixed order. Every backend drives the game only
// through this, so the order below is the whole contract:
//   1. Poll input.
//   2. Fixed steps (default 0.02 s, at most 0.333 s of catch-up per frame): FixedUpdate of
//      every active component, then the physics step (kinematic moves, trigger enters/leaves).
//   3. Start for components that have not started, then Update.
//   4. Due delayed calls, then routines waiting for a frame or for seconds.
//   5. Tweens, then LateUpdate.
//   6. Objects destroyed so far are removed (OnDisable, then OnDestroy; children go too).
//      From its Destroy on, an object (and all below it) gets no FixedUpdate, Start, Update,
//      delayed call, routine step or LateUpdate; only the hooks of its removal still come.
//      The frame's changes are then done; observers note the state it settled on.
//   7. Render, then routines waiting for the end of the frame.
#include <functional>

class Scene;

class FrameLoop {
public:
    struct Hooks {
        std::function<void()> pollInput{};            // step 1
        std::function<void(float)> beginFixedStep{};  // step 2, before FixedUpdate (input sampling)
        std::function<void(float)> physicsStep{};     // step 2, after FixedUpdate
        std::function<void()> frameSettled{};         // step 6, after the removal (read only)
        std::function<void()> render{};               // step 7
    };

    explicit FrameLoop(Scene& scene) : scene_(scene) {}
    FrameLoop(Scene& scene, Hooks hooks) : scene_(scene), hooks_(std::move(hooks)) {}

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    [[nodiscard]] Hooks& hooks() noexcept { return hooks_; }
    // One frame of `dt` game seconds. [Limit: dt >= 0]
    void RunFrame(float dt);
    // Frames of `dt` until `seconds` of game time have passed.
    void RunFor(float seconds, float dt);

    float maxCatchUp = 0.333f;  // seconds of fixed steps one frame may run at most

private:
    Scene& scene_;
    Hooks hooks_;
    double accumulator_ = 0.0;
};
