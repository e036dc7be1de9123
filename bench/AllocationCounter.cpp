// The allocation counter of the benchmark binary. Replacing the global operator new/delete is a
// process-wide act, so it lives here, in the benchmark binary only, and costs every benchmark in
// it one relaxed increment per allocation. This counter is the one global the replacement needs.
#include "AllocationCounter.h"

#include <bullet/LinearMath/btAlignedAllocator.h>
#include <recastnavigation/DetourAlloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};

void* Counted(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* CountedAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment, and may answer null for none at all.
    return std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a);
}
void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) {
    return OrThrow(Counted(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Counted(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return OrThrow(CountedAligned(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return OrThrow(CountedAligned(size, align));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

// Bullet and Detour allocate through malloc by default; these count and keep that, so blocks
// taken before the hooks were set are still freed correctly.
void* BulletAlloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* DetourAlloc(std::size_t size, dtAllocHint) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void LibraryFree(void* p) {
    std::free(p);
}

}  // namespace

long long AllocationCount() noexcept {
    return allocations.load(std::memory_order_relaxed);
}

void CountLibraryAllocations(bool on) noexcept {
    btAlignedAllocSetCustom(on ? BulletAlloc : nullptr, on ? LibraryFree : nullptr);
    dtAllocSetCustom(on ? DetourAlloc : nullptr, on ? LibraryFree : nullptr);
}

SteadyFrames::SteadyFrames(const Scene& scene) noexcept : scene_(scene), shape_(ShapeOf(scene)) {}

SteadyFrames::Shape SteadyFrames::ShapeOf(const Scene& scene) noexcept {
    const auto& objects = scene.objects();
    return {objects.size(), objects.empty() ? nullptr : objects.back().get()};
}

void SteadyFrames::Begin() noexcept {
    shape_ = ShapeOf(scene_);
    before_ = AllocationCount();
}

void SteadyFrames::End() noexcept {
    const long long made = AllocationCount() - before_;
    all_ += made;
    ++frames_;
    calm_ = ShapeOf(scene_) == shape_ ? calm_ + 1 : 0;
    if (calm_ >= kSettleFrames) {
        steady_ += made;
        ++steadyFrames_;
    }
}

void SteadyFrames::Report(benchmark::State& state) const {
    const auto perFrame = [](long long count, long long frames) {
        return static_cast<double>(count) / static_cast<double>(std::max(frames, 1LL));
    };
    state.counters["allocs_per_frame"] = perFrame(all_, frames_);
    state.counters["steady_allocs_per_frame"] = perFrame(steady_, steadyFrames_);
}
