#pragma once
// Where the city comes from: its layout file, its tuning file and, when the navigation mesh
// is worth caching, the folder of the cache.
#include <filesystem>

struct CityFiles {
    std::filesystem::path layout;
    std::filesystem::path tuning;
    std::filesystem::path navCacheDir;  // empty: the mesh is built at every load

    // The game's own files in an assets folder: city.json and tuning.json.
    [[nodiscard]] static CityFiles InFolder(const std::filesystem::path& assets) {
        return {assets / "city.json", assets / "tuning.json", {}};
    }
};
