#pragma once
// The primary pointer (the first touch, or the left mouse button) as the game sees it: the
// backend feeds raw state whenever it learns of it, and the frame loop samples it once per
// physics step. Every press and release the backend reported is seen exactly once, one edge
// per step, so a tap inside one frame or between two steps still reads as a press and then a
// release. Read it from FixedUpdate; an Update sees only the last step of its frame.
#include <array>
#include <cstddef>
#include <glm/glm.hpp>

class PointerInput {
public:
    // Backend side: the pointer's raw state; `screenPx` in window pixels, y down.
    void SetPointer(bool down, glm::vec2 screenPx) noexcept;
    // Call from the frame loop's beginFixedStep hook, before FixedUpdate.
    void BeginFixedStep() noexcept;
    // Forgets pending edges and releases the pointer without a release edge (focus lost).
    void Reset() noexcept;

    // The state sampled by the last step.
    [[nodiscard]] bool held() const noexcept { return held_; }
    [[nodiscard]] bool pressedThisStep() const noexcept { return pressed_; }
    [[nodiscard]] bool releasedThisStep() const noexcept { return released_; }
    [[nodiscard]] glm::vec2 position() const noexcept { return position_; }            // latest sampled
    [[nodiscard]] glm::vec2 pressPosition() const noexcept { return pressPosition_; }  // of the last press

    static constexpr std::size_t kMaxPendingEdges = 8;  // older taps are dropped beyond this

private:
    struct Edge {
        bool down = false;
        glm::vec2 at{0.0f};
    };

    std::array<Edge, kMaxPendingEdges> pending_{};
    std::size_t pendingCount_ = 0;
    bool rawDown_ = false;  // the backend's state after every edge reported so far
    glm::vec2 rawPosition_{0.0f};

    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    glm::vec2 position_{0.0f};
    glm::vec2 pressPosition_{0.0f};
};
