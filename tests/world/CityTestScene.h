#pragma once
// A game scene with everything the app gives it (in-memory saves, physics, navigation, input,
// the frame loop), and the city files of the assets folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "world/CityFiles.h"
#include "world/GameSceneBuilder.h"

namespace CityTest {

inline std::filesystem::path Assets() {
    return COURIER_ASSETS_DIR;
}
inline CityFiles FixtureFiles() {
    return {Assets() / "fixture-city.json", Assets() / "fixture-tuning.json", {}};
}
inline CityFiles FullFiles() {
    return CityFiles::InFolder(Assets());
}

struct CityScene {
    std::unique_ptr<Preferences> prefs = Preferences::OpenInMemory();
    Scene scene;
    GameRuntime runtime{scene};

    CityScene() { scene.Provide<Preferences>(prefs.get()); }
    CityLoadResult Load(const CityFiles& files) { return BuildGameScene(scene, files); }
    void Run(float seconds) { runtime.loop().RunFor(seconds, 1.0f / 60.0f); }
};

// Every node under `root` (itself included), depth first.
inline void Collect(Transform& root, std::vector<Transform*>& out) {
    out.push_back(&root);
    for (Transform* child : root.children()) Collect(*child, out);
}

}  // namespace CityTest
