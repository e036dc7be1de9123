#pragma once
// The settings a build ships with: SDK keys, ad unit identifiers and the addresses the game
// opens. Kept in assets/build-settings.json so no key or address is written in the code.
#include <filesystem>
#include <optional>
#include <string>

struct BuildSettings {
    std::string adSdkKey;
    std::string bannerAdUnit;
    std::string rewardedAdUnit;
    std::string attributionApiKey;
    std::string storeType;
    std::string storeUrl;
    std::string privacyPolicyUrl;

    // Nothing, with *error naming the file and the missing or bad entry, when it cannot be used.
    [[nodiscard]] static std::optional<BuildSettings> Load(const std::filesystem::path& file,
                                                           std::string* error);
};
