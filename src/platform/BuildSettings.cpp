/*
 * Turns a JSON file into a BuildSettings, or into nothing plus a message. Load parses the text
 * without exceptions, then runs Read and ReadNumber in one chain that stops at the first entry it
 * cannot use, so the message names that entry alone. Each helper writes its output only after its
 * checks pass, and the struct is returned only when the whole chain succeeded.
 */
#include "platform/BuildSettings.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
// An empty string passes: just a missing entry or one of another type is refused. `error` may be
// null, and then the failure shows in the result alone.
bool Read(const nlohmann::json& j, const char* key, std::string& out, const std::string& file,
          std::string* error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        if (error) *error = file + ": '" + key + "' is missing or not text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Short and exact enough for a message: 0.5, 120, 1e+300.
std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Both bounds are inclusive, and whole numbers are accepted as well as fractions.
bool ReadNumber(const nlohmann::json& j, const char* key, double minimum, double maximum, double& out,
                const std::string& file, std::string* error) {
    auto it = j.find(key);
    const std::string range = "a number of at least " + Shown(minimum) + " and at most " + Shown(maximum);
    if (it == j.end() || !it->is_number()) {
        if (error) *error = file + ": '" + key + "' is missing or not " + range;
        return false;
    }
    const double value = it->get<double>();
    // NaN compares false with both bounds, so the range tests alone would let it through. With
    // bounds 1 and 120, 0.5 is refused as "found 0.5" while 120 passes.
    if (!std::isfinite(value) || value < minimum || value > maximum) {
        if (error) *error = file + ": '" + key + "' must be " + range + ", found " + Shown(value);
        return false;
    }
    out = value;
    return true;
}
}  // namespace

std::optional<BuildSettings> BuildSettings::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    const std::string name = file.string();
    if (!in) {
        if (error) *error = name + ": cannot be read";
        return std::nullopt;
    }
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    // Bad syntax arrives here as a discarded value. A top-level array or number is valid JSON but
    // has no named entries to look up.
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = name + ": not a JSON object";
        return std::nullopt;
    }
    BuildSettings s;
    const bool ok =
        Read(j, "adSdkKey", s.adSdkKey, name, error) &&
        Read(j, "bannerAdUnit", s.bannerAdUnit, name, error) &&
        Read(j, "rewardedAdUnit", s.rewardedAdUnit, name, error) &&
        Read(j, "attributionApiKey", s.attributionApiKey, name, error) &&
        Read(j, "analyticsGameKey", s.analyticsGameKey, name, error) &&
        Read(j, "analyticsSecretKey", s.analyticsSecretKey, name, error) &&
        Read(j, "socialAppId", s.socialAppId, name, error) &&
        Read(j, "storeType", s.storeType, name, error) && Read(j, "storeUrl", s.storeUrl, name, error) &&
        Read(j, "privacyPolicyUrl", s.privacyPolicyUrl, name, error) &&
        ReadNumber(j, "rewardedAdSeconds", kMinAdSeconds, kMaxAdSeconds, s.rewardedAdSeconds, name, error) &&
        ReadNumber(j, "rewardedAdCapSeconds", 0.0, kMaxCapSeconds, s.rewardedAdCapSeconds, name, error);
    if (!ok) return std::nullopt;
    return s;
}

// The value comes first in each pair, as ConcealSettings expects. A key added to the struct is
// concealed in the events log only once it is listed here too.
std::vector<std::pair<std::string, std::string>> BuildSettings::Secrets() const {
    return {{adSdkKey, "adSdkKey"},
            {bannerAdUnit, "bannerAdUnit"},
            {rewardedAdUnit, "rewardedAdUnit"},
            {attributionApiKey, "attributionApiKey"},
            {analyticsGameKey, "analyticsGameKey"},
            {analyticsSecretKey, "analyticsSecretKey"},
            {socialAppId, "socialAppId"}};
}
