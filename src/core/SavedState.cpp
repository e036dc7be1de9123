/*
 * Gathers the saved state into one JSON object. Read walks the fixed key table, fetching each
 * entry by its type with its default, then scans the store's own keys for shop entries, whose ids
 * the table cannot list.
 */
#include "core/SavedState.h"

#include <cctype>
#include <string>

#include "engine/prefs/Preferences.h"

namespace {

bool IsShopKey(const std::string& key) {
    // The bare prefix is rejected too: "Shop12" passes, "Shop" and "Shop1a" do not.
    if (key.size() <= SavedState::kShopPrefix.size() || !key.starts_with(SavedState::kShopPrefix))
        return false;
    for (size_t i = SavedState::kShopPrefix.size(); i < key.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char can hold.
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
}

}  // namespace

namespace SavedState {

std::span<const SavedStateKey> Keys() noexcept {
    return kKeys;
}

nlohmann::json Read(const Preferences& prefs) {
    nlohmann::json out = nlohmann::json::object();
    for (const SavedStateKey& k : kKeys) {
        const std::string key(k.key);
        switch (k.type) {
            case PrefType::Int:
                out[key] = prefs.GetInt(key, k.intDefault);
                break;
            case PrefType::Float:
                out[key] = prefs.GetFloat(key, k.floatDefault);
                break;
            case PrefType::String:
                out[key] = prefs.GetString(key, k.stringDefault);
                break;
        }
    }
    for (const std::string& key : prefs.Keys()) {
        // nlohmann::json keeps object members sorted, so late additions need no sorting.
        if (IsShopKey(key)) out[key] = prefs.GetString(key, "");
    }
    return out;
}

}  // namespace SavedState
