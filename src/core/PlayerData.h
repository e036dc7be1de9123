#pragma once
// The player record saved as JSON under "PlayerDataString": the vehicle in use and the
// carrying capacity at the last save.
#include <optional>
#include <string>
#include <string_view>

struct PlayerData {
    int CurrentVehicle = 0;                 // 0 on foot, 1..6 vehicle slot
    int CurrentCarryingCapacityPlayer = 0;  // portions per pickup

    // Compact JSON, members in this order: {"CurrentVehicle":1,"CurrentCarryingCapacityPlayer":8}.
    [[nodiscard]] std::string ToJson() const;
    // A JSON object whose known members are integers; a missing member reads as 0. Anything
    // else is no record, and *why says what was wrong.
    [[nodiscard]] static std::optional<PlayerData> FromJson(std::string_view text, std::string* why);
};
