#pragma once
// Builds the game's one scene: the managers, the city from its files, the courier at the
// city's start point. The scene must already have its services (Preferences, and physics and
// navigation when wanted). Runs inside one load, so every Awake runs before any Start.
#include <string>

#include "world/CityFiles.h"

class Scene;

struct CityLoadResult {
    bool ok = false;
    std::string error;  // names the file and the entry when !ok

    explicit operator bool() const noexcept { return ok; }
};

// The files are read and checked, and the navigation mesh built, before anything is created:
// on failure the scene is left as it was and the error says what is wrong where.
[[nodiscard]] CityLoadResult BuildGameScene(Scene& scene, const CityFiles& files);

// The managers and the courier without a city, for callers that have no city files.
void BuildGameScene(Scene& scene);
