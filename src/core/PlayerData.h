#pragma once
// The player record saved as JSON under "PlayerDataString": the vehicle in use and the
// carrying capacity at the last save.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct PlayerData {
    int CurrentVehicle = 0;                 // 0 on foot, 1..6 vehicle slot
    int CurrentCarryingCapacityPlayer = 0;  // portions per pickup

    // Compact JSON, members in this order: {"CurrentVehicle":1,"CurrentCarryingCapacityPlayer":8}.
    [[nodiscard]] std::string ToJson() const;
    // The game writes a flat object of a few dozen bytes; a longer or deeper text is refused
    // before it is parsed, so a stored record cannot make the parse take memory without bound.
    static constexpr size_t kMaxBytes = 4096;
    static constexpr int kMaxDepth = 4;

    // A JSON object whose known members are integers; a missing member reads as 0. Anything
    // else (also a text past kMaxBytes or nested past kMaxDepth) is no record, and *why says what
    // was wrong.
    [[nodiscard]] static std::optional<PlayerData> FromJson(std::string_view text, std::string* why);
};
