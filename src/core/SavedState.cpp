#include "core/SavedState.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/prefs/Preferences.h"

namespace {

constexpr SavedStateKey Int(std::string_view key, int def) { return {key, PrefType::Int, def, 0.0f, ""}; }

constexpr std::array kKeys{
    Int("Cash", 0),
    Int("Tip", 0),
    Int("UnlockCityCount", -1),
    Int("ShowCustomerTutorial", 0),
    Int("IntroUnLockBlock", 0),
    Int("IntroUpgrade", 0),
    Int("DragToMoveInt", 0),
    Int("MapIntroInt", 0),
    Int("Sound", 1),
    Int("Vibration", 1),
    Int("Notification", 1),
    Int("PlayerCapacityUpgradeInt", 0),
    Int("PlayerStaleTimeUpgradeInt", 0),
    Int("PlayerCoolDownUpgradeInt", 0),
    Int("CurrentEmployeeListStaff", 0),
    Int("CurrentStaleTimeStaff", 0),
    Int("CurrentCountDownStaff", 0),
    Int("CurrentVehiclesSkateBoard", -1),
    Int("CurrentVehiclesMotorCycle", -1),
    Int("CurrentVehiclesScooter", -1),
    Int("CurrentVehiclesBike", -1),
    Int("CurrentVehiclesCar", -1),
    Int("CurrentVehiclesVan", -1),
    SavedStateKey{"PlayerDataString", PrefType::String, 0, 0.0f, ""},
    Int("IncomeCashPerMinute", 1),
    SavedStateKey{"IncomeTipPerMinute", PrefType::Float, 0, 0.33f, ""},
    Int("playTime", 0),
    SavedStateKey{"GameQuitTime", PrefType::String, 0, 0.0f, ""},
    Int("RatingDone", 0),
};

bool IsShopKey(const std::string& key) {
    if (key.size() <= SavedState::kShopPrefix.size() || !key.starts_with(SavedState::kShopPrefix)) return false;
    for (size_t i = SavedState::kShopPrefix.size(); i < key.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
}

}  // namespace

namespace SavedState {

std::span<const SavedStateKey> Keys() noexcept { return kKeys; }

nlohmann::json Read(const Preferences& prefs) {
    nlohmann::json out = nlohmann::json::object();
    for (const SavedStateKey& k : kKeys) {
        const std::string key(k.key);
        switch (k.type) {
            case PrefType::Int: out[key] = prefs.GetInt(key, k.intDefault); break;
            case PrefType::Float: out[key] = prefs.GetFloat(key, k.floatDefault); break;
            case PrefType::String: out[key] = prefs.GetString(key, k.stringDefault); break;
        }
    }
    for (const std::string& key : prefs.Keys()) {
        if (IsShopKey(key)) out[key] = prefs.GetString(key, "");
    }
    return out;
}

}  // namespace SavedState
