/*
 * Checks which folder AssetsFolder::Find picks among an override, the installed data and the
 * source tree. Each case lays out its own temporary folder, so none sees another's files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/AssetsFolder.h"

namespace {

// A prefix laid out as an install (prefix/games/courier-city beside prefix/share/games/...) and a
// source tree's assets, each holding a city or not.
struct Layout {
    const char* name;
    // Null means that no override is given.
    const char* overridden;
    bool installedCity;
    bool buildTreeCity;
    std::string expected;  // "override", "installed" or "build tree"
};

TEST(AssetsFolder, OverrideThenInstalledDataThenTheBuildTreeThenWhereTheInstallShouldBe) {
    const std::vector<Layout> cases{
        {"an override wins over both", "/elsewhere/assets", true, true, "override"},
        {"an empty override counts as none", "", true, true, "installed"},
        {"the installed data wins over the build tree", nullptr, true, true, "installed"},
        {"a build-folder game reads the source tree", nullptr, false, true, "build tree"},
        {"with neither, the error names the installed place", nullptr, false, false, "installed"},
    };
    for (const Layout& c : cases) {
        TempFolder dir;
        const std::filesystem::path installed = dir.path() / "prefix/share/games/courier-city";
        const std::filesystem::path buildTree = dir.path() / "source/assets";
        // Both folders exist in every case, so only the presence of city.json tells them apart.
        std::filesystem::create_directories(installed);
        std::filesystem::create_directories(buildTree);
        if (c.installedCity) dir.Write("prefix/share/games/courier-city/city.json", "{}");
        if (c.buildTreeCity) dir.Write("source/assets/city.json", "{}");
        // The relative path counts from the program's folder: prefix/games and
        // ../share/games/courier-city give prefix/share/games/courier-city.
        const std::filesystem::path found = AssetsFolder::Find(
            c.overridden, dir.path() / "prefix/games/courier-city", "../share/games/courier-city", buildTree);
        if (c.expected == "override") {
            // The test never creates the override folder, so Find must return it without looking
            // for a city there.
            EXPECT_EQ(found, std::filesystem::path(c.overridden)) << c.name;
        } else {
            // Paths compare element by element, so a result that still held the ".." would not
            // match.
            EXPECT_EQ(found, c.expected == "installed" ? installed : buildTree) << c.name;
        }
    }
}

}  // namespace
