#pragma once
// Where the game reads its city, tuning and build settings: the folder COURIER_ASSETS names, else
// the data installed beside the binary (so an installed game runs from any prefix and any working
// folder), else the source tree the build knows (a game run from its build folder).
#include <filesystem>
#include <string_view>

class AssetsFolder {
public:
    // `overridden` is COURIER_ASSETS (null or empty: not set), `binary` the running program,
    // `installedFromBinary` the installed data's path relative to the binary's folder, `buildTree`
    // the source tree's assets. Without an override, the first of the installed and the build
    // tree's folders holding a city is taken; with neither, the installed one, so that the error
    // names where the data should be.
    [[nodiscard]] static std::filesystem::path Find(const char* overridden,
                                                    const std::filesystem::path& binary,
                                                    std::string_view installedFromBinary,
                                                    const std::filesystem::path& buildTree);
    // The running program's own file, links resolved; empty when the system does not say.
    [[nodiscard]] static std::filesystem::path RunningBinary();
};
