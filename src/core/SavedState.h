#pragma once
// The table of every preference key the game keeps, with its type and default, and a reader
// that shows the whole saved state as the game would read it (defaults while absent).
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
[[nodiscard]] std::span<const SavedStateKey> Keys() noexcept;
// Prefix of the per-restaurant keys ("Shop" + shop id): "Open" once its intro is over.
inline constexpr std::string_view kShopPrefix = "Shop";
// Every key of the table as read, plus every stored "Shop<n>" key; sorted by key.
[[nodiscard]] nlohmann::json Read(const Preferences& prefs);
}  // namespace SavedState
