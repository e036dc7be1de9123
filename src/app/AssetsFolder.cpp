/*
 * Chooses the assets folder by probing the candidates for a city.json, and finds the running
 * program through /proc, so the installed data can be located relative to it.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace {

bool HoldsCity(const std::filesystem::path& folder) {
    // With an error code passed in, a missing or unreadable folder gives false instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "city.json", ec);
}

}  // namespace

std::filesystem::path AssetsFolder::Find(const char* overridden, const std::filesystem::path& binary,
                                         std::string_view installedFromBinary,
                                         const std::filesystem::path& buildTree) {
    if (overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    const std::filesystem::path installed =
        binary.empty() ? std::filesystem::path()
                       : (binary.parent_path() / installedFromBinary).lexically_normal();
    if (!installed.empty() && HoldsCity(installed)) return installed;
    // An unknown binary leaves `installed` empty, so the build tree is returned even when it holds
    // no city.
    if (HoldsCity(buildTree) || installed.empty()) return buildTree;
    return installed;
}

std::filesystem::path AssetsFolder::RunningBinary() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}
