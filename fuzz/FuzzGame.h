#pragma once
// What the fuzz targets share: a quiet log, a temporary folder of the process's own, and a
// launch of the fixture city over a given save, as the game starts it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "world/CityFiles.h"
#include "world/GameSceneBuilder.h"

namespace FuzzGame {

// Every input logs warnings about itself; only errors are worth a look while fuzzing.
inline void QuietLog() {
    Log::SetConsoleLevel(LogLevel::Error);
}

// The fuzzer reports an abort together with the input that caused it.
inline void Require(bool ok) {
    if (!ok) std::abort();
}

// A folder for this process alone, removed at exit (parallel fuzzing jobs each get one).
inline const std::filesystem::path& TempFolder() {
    struct Folder {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("courier-fuzz-" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(dir); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    };
    static const Folder folder;
    return folder.dir;
}

inline CityFiles FixtureFiles() {
    const std::filesystem::path assets = COURIER_ASSETS_DIR;
    return {assets / "fixture-city.json", assets / "fixture-tuning.json", {}};
}

// The fixture city started over `prefs`: every Awake and Start, then the first frames, enough
// for the delayed start-up calls (0.2 s) to run. The navigation mesh is cached after the first
// launch, so a launch costs the scene and not the mesh.
struct Launch {
    Scene scene;
    GameRuntime runtime{scene};

    explicit Launch(Preferences& prefs) {
        scene.Provide<Preferences>(&prefs);
        CityFiles files = FixtureFiles();
        files.navCacheDir = TempFolder() / "nav";
        Require(BuildGameScene(scene, files).ok);
        runtime.loop().RunFor(0.25f, 1.0f / 60.0f);
    }
};

}  // namespace FuzzGame
