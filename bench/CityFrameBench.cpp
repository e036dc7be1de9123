// The cost of one steady frame of the whole game: the full city with every district open and
// the tutorial done, run through a GameRuntime's FrameLoop at 1/60 s after 30 s of play, so
// every block has filled to its cap and only the spawn attempts, timers, ambient traffic and the
// HUD run. Counters: `allocs_per_frame`, heap allocations (operator new, and Bullet's and
// Detour's allocators) averaged over the measured frames, spawns included (a party order or a
// VIP now and then); `steady_allocs_per_frame`, the same over the frames away from such a spawn,
// which should be none. The argument `staff` is the number of hired employees at work; six, the
// most the staff table holds, stand in the open districts, cycling between restaurants and their
// own customers.
// BM_CityFrameTouched is the frame of a game the pointer has pressed on, in which the UI event
// system notes every frame what a press would reach where.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiEventSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 30.0f;  // game time for every block to reach its cap
constexpr int kAllDistricts = 5;         // UnlockCityCount with the last district bought
constexpr int kTutorialDone = 5;         // ShowCustomerTutorial after the fifth guided customer

void RunCityFrames(benchmark::State& state, int staff, bool touched) {
    CountLibraryAllocations(true);
    {
        BenchGame game;
        const bool built = game.Build(state, [staff](Preferences& prefs) {
            prefs.SetInt("UnlockCityCount", kAllDistricts);
            prefs.SetInt("ShowCustomerTutorial", kTutorialDone);
            prefs.SetInt("CurrentEmployeeListStaff", staff);
        });
        if (built) {
            Scene& scene = game.scene();
            game.runtime().loop().RunFor(kWarmUpSeconds, kFrame);
            if (touched) {
                // A tap on the street, away from every button: from here on frames are noted.
                UiEventSystem& events = *scene.Service<UiEventSystem>();
                (void)events.PointerDown({540.0f, 1200.0f});
                (void)events.PointerUp({540.0f, 1200.0f});
                game.runtime().loop().RunFor(1.0f, kFrame);
            }
            game.MeasureFrames(state, kFrame);
        }
    }
    CountLibraryAllocations(false);
}
void BM_CityFrame(benchmark::State& state) {
    RunCityFrames(state, static_cast<int>(state.range(0)), false);
}
void BM_CityFrameTouched(benchmark::State& state) {
    RunCityFrames(state, 0, true);
}

BENCHMARK(BM_CityFrameTouched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrame)->ArgName("staff")->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
