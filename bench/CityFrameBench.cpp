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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "world/GameSceneBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 30.0f;  // game time for every block to reach its cap
constexpr int kAllDistricts = 5;         // UnlockCityCount with the last district bought
constexpr int kTutorialDone = 5;         // ShowCustomerTutorial after the fifth guided customer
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
    CountLibraryAllocations(true);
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
            SteadyFrames frames(scene);
            for (auto _ : state) {
                frames.Begin();
                runtime.loop().RunFrame(kFrame);
                frames.End();
            }
            frames.Report(state);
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
BENCHMARK(BM_CityFrame)->ArgName("staff")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
