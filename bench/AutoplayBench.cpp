// The autoplay courier's game as a headless run plays it: a 1/60 s frame of the whole game with
// the autoplay looking, deciding and steering, through a GameRuntime's loop. Ten minutes of game
// time are measured after a minute of play. `save` 0 starts from a fresh save (the tutorial,
// the first purchases); 1 from one with the whole city open, six staff and every vehicle at its
// top level, the courier on the van. Counters as BM_CityFrame's: `allocs_per_frame` over every
// frame, `steady_allocs_per_frame` over the frames away from a spawn or a removal (the autoplay's
// looks and purchases included), which should be none; `game_x`, game time per second of CPU.
#include <benchmark/benchmark.h>

#include <array>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "autoplay/AutoplayCourier.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 60.0f;
constexpr int kMeasuredFrames = 36000;  // ten minutes of game time
constexpr std::array kVehicles{"CurrentVehiclesSkateBoard", "CurrentVehiclesMotorCycle",
                               "CurrentVehiclesScooter",    "CurrentVehiclesBike",
                               "CurrentVehiclesCar",        "CurrentVehiclesVan"};
constexpr int kTopVehicleLevel = 3;

void SeedWholeCity(Preferences& prefs) {
    prefs.SetInt("UnlockCityCount", 5);
    prefs.SetInt("ShowCustomerTutorial", 5);
    prefs.SetInt("CurrentEmployeeListStaff", 6);
    prefs.SetInt("RatingDone", 2);
    for (const char* vehicle : kVehicles) prefs.SetInt(vehicle, kTopVehicleLevel);
}

void BM_AutoplayFrame(benchmark::State& state) {
    const bool wholeCity = state.range(0) == 1;
    CountLibraryAllocations(true);
    {
        BenchGame game;
        const bool built = game.Build(state, [wholeCity](Preferences& prefs) {
            if (wholeCity) SeedWholeCity(prefs);
        });
        if (built) {
            Scene& scene = game.scene();
            scene.CreateObject("AutoplayCourier").AddComponent<AutoplayCourier>();
            game.runtime().loop().RunFor(kWarmUpSeconds, kFrame);
            game.MeasureFrames(state, kFrame);
            state.counters["game_x"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrame,
                                                          benchmark::Counter::kIsRate);
        }
    }
    CountLibraryAllocations(false);
}

BENCHMARK(BM_AutoplayFrame)
    ->ArgName("save")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
