#pragma once
// The table of every preference key the game keeps, with its type and default, and a reader
// that shows the whole saved state as the game would read it (defaults while absent). The
// properties that own a key take their default from here, so each default is written once.
#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

class Preferences;

enum class PrefType { Int, Float, String };

struct SavedStateKey {
    std::string_view key;
    PrefType type;
    int intDefault = 0;
    float floatDefault = 0.0f;
    std::string_view stringDefault = "";
};

namespace SavedState {

namespace detail {
constexpr SavedStateKey Int(std::string_view key, int def) {
    return {key, PrefType::Int, def, 0.0f, ""};
}
constexpr SavedStateKey Float(std::string_view key, float def) {
    return {key, PrefType::Float, 0, def, ""};
}
constexpr SavedStateKey String(std::string_view key, std::string_view def) {
    return {key, PrefType::String, 0, 0.0f, def};
}
}  // namespace detail

inline constexpr std::array kKeys{
    detail::Int("Cash", 0),
    detail::Int("Tip", 0),
    detail::Int("UnlockCityCount", -1),
    detail::Int("ShowCustomerTutorial", 0),
    detail::Int("IntroUnLockBlock", 0),
    detail::Int("IntroUpgrade", 0),
    detail::Int("DragToMoveInt", 0),
    detail::Int("MapIntroInt", 0),
    detail::Int("Sound", 1),
    detail::Int("Vibration", 1),
    detail::Int("Notification", 1),
    detail::Int("SmoothEdges", 1),
    detail::Int("PlayerCapacityUpgradeInt", 0),
    detail::Int("PlayerStaleTimeUpgradeInt", 0),
    detail::Int("PlayerCoolDownUpgradeInt", 0),
    detail::Int("CurrentEmployeeListStaff", 0),
    detail::Int("CurrentStaleTimeStaff", 0),
    detail::Int("CurrentCountDownStaff", 0),
    detail::Int("CurrentVehiclesSkateBoard", -1),
    detail::Int("CurrentVehiclesMotorCycle", -1),
    detail::Int("CurrentVehiclesScooter", -1),
    detail::Int("CurrentVehiclesBike", -1),
    detail::Int("CurrentVehiclesCar", -1),
    detail::Int("CurrentVehiclesVan", -1),
    detail::String("PlayerDataString", ""),
    detail::Int("IncomeCashPerMinute", 1),
    detail::Float("IncomeTipPerMinute", 0.33f),
    detail::Int("playTime", 0),
    detail::String("GameQuitTime", ""),
    detail::Int("RatingDone", 0),
};

// The entry of `key`; a key missing from the table, or asked for as another type, does not
// compile.
consteval const SavedStateKey& Entry(std::string_view key, PrefType type) {
    for (const SavedStateKey& k : kKeys) {
        if (k.key == key) {
            if (k.type != type) throw "the key is kept as another type";
            return k;
        }
    }
    throw "the key is not in the saved-state table";
}
consteval int IntDefault(std::string_view key) {
    return Entry(key, PrefType::Int).intDefault;
}
consteval float FloatDefault(std::string_view key) {
    return Entry(key, PrefType::Float).floatDefault;
}
consteval std::string_view StringDefault(std::string_view key) {
    return Entry(key, PrefType::String).stringDefault;
}

[[nodiscard]] std::span<const SavedStateKey> Keys() noexcept;
// Prefix of the per-restaurant keys ("Shop" + shop id): "Open" once its intro is over.
inline constexpr std::string_view kShopPrefix = "Shop";
// Every key of the table as read, plus every stored "Shop<n>" key; sorted by key.
[[nodiscard]] nlohmann::json Read(const Preferences& prefs);
}  // namespace SavedState
