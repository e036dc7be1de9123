#pragma once
// A save written before a run test starts the game: the preferences of a data folder holding the
// given keys, as a player's earlier runs would have left them.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

using SavedValue = std::pair<std::string, std::variant<int, std::string>>;

// Writes `values` into the save of `dataDir`, creating it when missing. False, with a failure
// of the calling test that names the key, when the save cannot be opened or a key written.
[[nodiscard]] bool SeedSave(const std::filesystem::path& dataDir, std::initializer_list<SavedValue> values);
