#pragma once
// Heap allocations counted across the benchmark binary (operator new, and Bullet's and Detour's
// allocators while CountLibraryAllocations is on), and SteadyFrames, which sorts a run's frames
// into those that created or removed objects and the steady ones after them.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/core/Scene.h"

[[nodiscard]] long long AllocationCount() noexcept;
// Bullet and Detour allocate through their own hooks; these count them while on.
void CountLibraryAllocations(bool on) noexcept;

// Counts the allocations of each frame between Begin and End, and reports them per frame over
// all frames (`allocs_per_frame`) and over the steady ones (`steady_allocs_per_frame`).
class SteadyFrames {
public:
    // A spawned figure's components join the lifecycle lists in the next frame, and Bullet moves
    // its new bodies into its tree of resting bodies two physics steps later; both may allocate.
    // A 1/60 s frame runs no 0.02 s step once in six, so two steps can take three frames: a frame
    // counts as steady from the fourth frame after the last one that created or removed objects.
    static constexpr int kSettleFrames = 4;

    explicit SteadyFrames(const Scene& scene) noexcept;
    void Begin() noexcept;
    void End() noexcept;
    void Report(benchmark::State& state) const;

private:
    // What tells a frame that created or removed objects: the count alone misses a frame in which
    // a customer leaves as a staff customer arrives, but a created object always comes last.
    struct Shape {
        std::size_t count = 0;
        const GameObject* last = nullptr;
        bool operator==(const Shape&) const = default;
    };
    [[nodiscard]] static Shape ShapeOf(const Scene& scene) noexcept;

    const Scene& scene_;
    Shape shape_;
    long long before_ = 0;
    long long all_ = 0, frames_ = 0, steady_ = 0, steadyFrames_ = 0;
    int calm_ = kSettleFrames;
};
