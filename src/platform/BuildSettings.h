#pragma once
// The settings a build ships with: SDK keys, ad unit identifiers, the addresses the game opens
// and the terms of the local ad network. Kept in assets/build-settings.json so no key, address
// or term is written in the code.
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
    // The local ad network's terms, in seconds of game time: how long a rewarded video plays, and
    // how long after one is shown every load finds no fill (0: no cap).
    double rewardedAdSeconds = 0.0;
    double rewardedAdCapSeconds = 0.0;

    static constexpr double kMinAdSeconds = 1.0, kMaxAdSeconds = 120.0;
    static constexpr double kMaxCapSeconds = 3600.0;

    // Every key and identifier with its entry's name: the values no log line or event may show.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Secrets() const;

    // Nothing, with *error naming the file and the missing or bad entry (and for a number its
    // range), when it cannot be used.
    [[nodiscard]] static std::optional<BuildSettings> Load(const std::filesystem::path& file,
                                                           std::string* error);
};
