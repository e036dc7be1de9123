#pragma once
// The whole game as the benchmarks run it: the city built from the source tree's assets over an
// in-memory save, with the services the app provides, driven through a GameRuntime's loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/GameRuntime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "platform/AdsMode.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

// COURIER_ASSETS_DIR when set, else the assets folder beside this file's folder.
[[nodiscard]] std::filesystem::path BenchAssetsDir();

class BenchGame {
public:
    // `seed` writes the save before the city is built. False (and the benchmark skipped with the
    // reason) when the settings or the city do not load.
    [[nodiscard]] bool Build(benchmark::State& state, const std::function<void(Preferences&)>& seed);
    // Each iteration of `state` is one frame of `step` seconds; reports the allocation counters
    // of SteadyFrames.
    void MeasureFrames(benchmark::State& state, float step);
    [[nodiscard]] Scene& scene() noexcept { return scene_; }
    [[nodiscard]] GameRuntime& runtime() noexcept { return runtime_; }

private:
    std::unique_ptr<Preferences> prefs_ = Preferences::OpenInMemory();
    std::optional<BuildSettings> settings_;
    Device device_{false};
    AdsMode ads_ = AdsMode::Normal;
    Scene scene_;
    GameRuntime runtime_{scene_};
};
