// The cost of loading the full city at start-up: both files read and checked, the navigation
// mesh built, every district, template and manager created. Decides whether the mesh needs
// its cache (it does not while the whole load stays well under 300 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/Preferences.h"
#include "world/CityDataLoader.h"
#include "world/CityNavMesh.h"
#include "world/GameSceneBuilder.h"

namespace {

// COURIER_ASSETS_DIR when set, else the assets folder beside this file's folder.
std::filesystem::path AssetsDir() {
    if (const char* dir = std::getenv("COURIER_ASSETS_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

void BM_CityLoad(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    const CityFiles files = CityFiles::InFolder(AssetsDir());
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto prefs = Preferences::OpenInMemory();
            Scene scene;
            PhysicsSystem physics(scene);
            NavigationSystem navigation(scene);
            scene.Provide<Preferences>(prefs.get());
            state.ResumeTiming();
            const CityLoadResult loaded = BuildGameScene(scene, files);
            state.PauseTiming();
            if (!loaded) state.SkipWithError(loaded.error.c_str());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CityLoad)->Unit(benchmark::kMillisecond);

// The navigation mesh alone, the part a cache would save.
void BM_CityNavMesh(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    std::string error;
    const std::optional<CityData> data = LoadCityData(CityFiles::InFolder(AssetsDir()), &error);
    if (!data) {
        state.SkipWithError(error.c_str());
        return;
    }
    const NavMeshInput input = CityNavMeshInput(data->layout);
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(input, nullptr));
}
BENCHMARK(BM_CityNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
