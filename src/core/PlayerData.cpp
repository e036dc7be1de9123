/*
 * Turns the player record into compact JSON and back. Reading is all or nothing: FromJson fills a
 * local record member by member through ReadMember and returns it only if both succeed, so a
 * half-read record never reaches the caller.
 */
#include "core/PlayerData.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

std::string PlayerData::ToJson() const {
    nlohmann::ordered_json j;  // ordered: the stored member order is part of the save format
    j["CurrentVehicle"] = CurrentVehicle;
    j["CurrentCarryingCapacityPlayer"] = CurrentCarryingCapacityPlayer;
    return j.dump();
}

namespace {
bool ReadMember(const nlohmann::json& j, const char* name, int& out, std::string* why) {
    auto it = j.find(name);
    // An absent member counts as success, unlike one of the wrong kind.
    if (it == j.end()) {
        out = 0;
        return true;
    }
    // Unsigned first: an unsigned number also counts as an integer, and 2^64 - 1 read signed is -1.
    const bool fits = it->is_number_unsigned()
                          ? it->get<unsigned long long>() <=
                                static_cast<unsigned long long>(std::numeric_limits<int>::max())
                          : it->is_number_integer() &&
                                it->get<long long>() >= std::numeric_limits<int>::min() &&
                                it->get<long long>() <= std::numeric_limits<int>::max();
    // 3000000000 fails as above 2147483647, and 1.0 fails because it is stored as a float. Testing
    // first keeps the conversion below from narrowing.
    if (!fits) {
        if (why) *why = std::string("member ") + name + " is not a 32-bit integer";
        return false;
    }
    out = it->get<int>();
    return true;
}
}  // namespace

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::string* why) {
    // With exceptions off, malformed or empty text yields a discarded value, which the next test
    // catches.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = "not a JSON object";
        return std::nullopt;
    }
    PlayerData pd;
    if (!ReadMember(j, "CurrentVehicle", pd.CurrentVehicle, why)) return std::nullopt;
    if (!ReadMember(j, "CurrentCarryingCapacityPlayer", pd.CurrentCarryingCapacityPlayer, why))
        return std::nullopt;
    return pd;
}
