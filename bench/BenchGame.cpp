/*
 * Builds the game's city in a scene that the runtime already refers to, then times that runtime's
 * frames one by one. Build must return true before the loop runs: it puts the seeded save and the
 * services into the scene first, then creates the city over them.
 */
#include "BenchGame.h"

#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "world/GameSceneBuilder.h"

std::filesystem::path BenchAssetsDir() {
    if (const char* dir = std::getenv("COURIER_ASSETS_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

bool BenchGame::Build(benchmark::State& state, const std::function<void(Preferences&)>& seed) {
    Log::SetConsoleLevel(LogLevel::Warning);
    std::string error;
    settings_ = BuildSettings::Load(BenchAssetsDir() / "build-settings.json", &error);
    if (!settings_) {
        state.SkipWithError(error.c_str());
        return false;
    }
    seed(*prefs_);
    scene_.random().Seed(1);
    scene_.Provide<Preferences>(prefs_.get());
    // The scene gets a pointer into the optional, so settings_ must stay loaded while the scene is
    // used.
    scene_.Provide<BuildSettings>(&*settings_);
    scene_.Provide<Device>(&device_);
    scene_.Provide<AdsMode>(&ads_);
    if (const CityLoadResult city = BuildGameScene(scene_, CityFiles::InFolder(BenchAssetsDir())); !city) {
        state.SkipWithError(city.error.c_str());
        return false;
    }
    return true;
}

void BenchGame::MeasureFrames(benchmark::State& state, float step) {
    SteadyFrames frames(scene_);
    for (auto _ : state) {
        frames.Begin();
        runtime_.loop().RunFrame(step);
        frames.End();
    }
    frames.Report(state);
}
