// The cost of one steady frame of the whole game: the full city with every district open and
// the tutorial done, run through a GameRuntime's FrameLoop at 1/60 s after 30 s of play, so
// every block has filled to its cap and only the spawn attempts, timers, ambient traffic and the
// HUD run. Counters: `allocs_per_frame`, heap allocations (operator new, and Bullet's and
// Detour's allocators) averaged over the measured frames, spawns included (a party order or a
// VIP now and then); `steady_allocs_per_frame`, the same over the frames away from such a spawn,
// which should be none. The argument `staff` is the number of hired employees at work; with 20
// they stand in every open district, cycling between restaurants and their own customers.
// BM_CityFrameTouched is the frame of a game the pointer has pressed on, in which the UI event
// system notes every frame what a press would reach where.
#include <benchmark/benchmark.h>
#include <bullet/LinearMath/btAlignedAllocator.h>
#include <recastnavigation/DetourAlloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "world/GameSceneBuilder.h"

// The allocation counter. Replacing the global operator new/delete is a process-wide act, so it
// lives here, in the benchmark binary only, and costs every other benchmark in it one relaxed
// increment per allocation. This counter is the one global the replacement needs.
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

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 30.0f;  // game time for every block to reach its cap
constexpr int kAllDistricts = 5;         // UnlockCityCount with the last district bought
constexpr int kTutorialDone = 5;         // ShowCustomerTutorial after the fifth guided customer
// A spawned figure's components join the lifecycle lists in the next frame, and Bullet moves its
// new bodies into its tree of resting bodies two physics steps later; both may allocate. A
// 1/60 s frame runs no 0.02 s step once in six, so two steps can take three frames: a frame
// counts as steady from the fourth frame after the last one that created or removed objects.
constexpr int kSettleFrames = 4;

// What tells a frame that created or removed objects: the count alone misses a frame in which a
// customer leaves as a staff customer arrives, but a created object always comes last.
struct SceneShape {
    std::size_t count = 0;
    const GameObject* last = nullptr;
    bool operator==(const SceneShape&) const = default;
};
SceneShape ShapeOf(const Scene& scene) {
    const auto& objects = scene.objects();
    return {objects.size(), objects.empty() ? nullptr : objects.back().get()};
}

// COURIER_ASSETS_DIR when set, else the assets folder beside this file's folder.
std::filesystem::path AssetsDir() {
    if (const char* dir = std::getenv("COURIER_ASSETS_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

void RunCityFrames(benchmark::State& state, int staff, bool touched) {
    Log::SetConsoleLevel(LogLevel::Warning);
    std::string error;
    std::optional<BuildSettings> settings = BuildSettings::Load(AssetsDir() / "build-settings.json", &error);
    if (!settings) {
        state.SkipWithError(error.c_str());
        return;
    }
    btAlignedAllocSetCustom(BulletAlloc, LibraryFree);
    dtAllocSetCustom(DetourAlloc, LibraryFree);
    {
        const auto prefs = Preferences::OpenInMemory();
        prefs->SetInt("UnlockCityCount", kAllDistricts);
        prefs->SetInt("ShowCustomerTutorial", kTutorialDone);
        prefs->SetInt("CurrentEmployeeListStaff", staff);
        Device device(false);
        Scene scene;
        GameRuntime runtime(scene);
        scene.random().Seed(1);
        scene.Provide<Preferences>(prefs.get());
        scene.Provide<BuildSettings>(&*settings);
        scene.Provide<Device>(&device);
        if (const CityLoadResult city = BuildGameScene(scene, CityFiles::InFolder(AssetsDir())); !city) {
            state.SkipWithError(city.error.c_str());
        } else {
            runtime.loop().RunFor(kWarmUpSeconds, kFrame);
            if (touched) {
                // A tap on the street, away from every button: from here on frames are noted.
                UiEventSystem& events = *scene.Service<UiEventSystem>();
                (void)events.PointerDown({540.0f, 1200.0f});
                (void)events.PointerUp({540.0f, 1200.0f});
                runtime.loop().RunFor(1.0f, kFrame);
            }
            long long all = 0, steady = 0, steadyFrames = 0;
            int calmFrames = kSettleFrames;
            for (auto _ : state) {
                const long long before = allocations.load(std::memory_order_relaxed);
                const SceneShape shape = ShapeOf(scene);
                runtime.loop().RunFrame(kFrame);
                const long long made = allocations.load(std::memory_order_relaxed) - before;
                all += made;
                calmFrames = ShapeOf(scene) == shape ? calmFrames + 1 : 0;
                if (calmFrames >= kSettleFrames) {
                    steady += made;
                    ++steadyFrames;
                }
            }
            const auto perFrame = [](long long count, long long frames) {
                return static_cast<double>(count) / static_cast<double>(std::max(frames, 1LL));
            };
            state.counters["allocs_per_frame"] = perFrame(all, static_cast<long long>(state.iterations()));
            state.counters["steady_allocs_per_frame"] = perFrame(steady, steadyFrames);
        }
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
    dtAllocSetCustom(nullptr, nullptr);
}
void BM_CityFrame(benchmark::State& state) {
    RunCityFrames(state, static_cast<int>(state.range(0)), false);
}
void BM_CityFrameTouched(benchmark::State& state) {
    RunCityFrames(state, 0, true);
}

BENCHMARK(BM_CityFrameTouched)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CityFrame)
    ->ArgName("staff")
    ->Arg(0)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
