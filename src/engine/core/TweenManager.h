#pragma once
// The scene's tweens: a value driven from its value at the start to an end value over a
// duration, advanced at frame step 5. A tween dies with the object it animates.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Ref.h"

class GameObject;
class Transform;
class TweenManager;

// A value handle to one tween; every call on a finished or killed tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, std::uint32_t index, std::uint32_t generation) noexcept
        : manager_(manager), index_(index), generation_(generation) {}

    TweenHandle& SetEase(Ease ease);
    // loops: cycles to play, -1 = endless. [Limit: -1 or >= 1]
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& OnComplete(std::function<void()> callback);
    void Kill();
    [[nodiscard]] bool IsActive() const;

private:
    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class TweenManager {
public:
    // A tween of any value: `capture` reads the start value when the tween begins (after its
    // delay); `apply` receives the eased progress 0..1. `target` identifies it for Kill and
    // `owner` ends it when destroyed.
    TweenHandle Start(Ref<GameObject> owner, const void* target, float duration,
                      std::function<void()> capture, std::function<void(float)> apply);

    TweenHandle Move(Transform& t, const glm::vec3& worldEnd, float duration);
    TweenHandle LocalMove(Transform& t, const glm::vec3& localEnd, float duration);
    TweenHandle LocalMoveX(Transform& t, float localEndX, float duration);

    // Ends the tweens on `target` without completing them (no callback, values stay where they are).
    int Kill(const void* target);
    void Update(float dt);
    [[nodiscard]] int activeCount() const noexcept;

private:
    friend class TweenHandle;
    struct Tween {
        std::uint32_t generation = 0;
        bool alive = false;
        bool begun = false;
        Ref<GameObject> owner;
        const void* target = nullptr;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        std::function<void()> capture;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        bool fresh = true;  // created this frame: starts advancing with the next one
    };
    Tween* Find(std::uint32_t index, std::uint32_t generation);
    bool Advance(Tween& t, float dt);  // true when finished

    std::vector<Tween> tweens_;
    std::vector<std::uint32_t> free_;
};
