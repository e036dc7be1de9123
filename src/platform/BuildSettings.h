#pragma once
// The settings a build ships with: SDK keys, ad unit identifiers and the addresses the game
// opens. Kept in assets/build-settings.json so no key or address is written in the code.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BuildSettings {
    std::string adSdkKey;
    std::string bannerAdUnit;
    std::string rewardedAdUnit;
    std::string attributionApiKey;
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    std::string socialAppId;
    std::string storeType;
    std::string storeUrl;
    std::string privacyPolicyUrl;

    // Every key and identifier with its entry's name: the values no log line or event may show.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Secrets() const;

    // Nothing, with *error naming the file and the missing or bad entry, when it cannot be used.
    [[nodiscard]] static std::optional<BuildSettings> Load(const std::filesystem::path& file,
                                                           std::string* error);
};
