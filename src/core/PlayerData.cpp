/*
 * Writes the player record as JSON and reads it back with checks. FromJson tests length, then
 * nesting, and only then parses and reads the members, so each step works on input the one before
 * has bounded. A refusal yields no record at all, with a reason when the caller passed somewhere
 * to put it.
 */
#include "core/PlayerData.h"

#include <algorithm>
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
// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted; stops
// counting once past `limit`.
int Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit is enough to refuse the text, so the rest need not be
            // scanned.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool ReadMember(const nlohmann::json& j, const char* name, int& out, std::string* why) {
    auto it = j.find(name);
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
    // A fraction such as 3.0, a string or a null is refused as well, and out keeps its value.
    if (!fits) {
        if (why) *why = std::string("member ") + name + " is not a 32-bit integer";
        return false;
    }
    out = it->get<int>();
    return true;
}
}  // namespace

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::string* why) {
    if (text.size() > kMaxBytes) {
        if (why) *why = "longer than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    if (Depth(text, kMaxDepth) > kMaxDepth) {
        if (why) *why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into a refusal.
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
