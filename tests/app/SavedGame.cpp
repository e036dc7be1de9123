/*
 * Fills a data folder's preferences before a game run, stopping at the first failure, which is
 * both reported to gtest and returned.
 */
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Preferences.h"

bool SeedSave(const std::filesystem::path& dataDir, std::initializer_list<SavedValue> values) {
    std::string why;
    const std::unique_ptr<Preferences> prefs = Preferences::Open(dataDir, &why);
    if (!prefs) {
        ADD_FAILURE() << "cannot open the save in " << dataDir << ": " << why;
        return false;
    }
    for (const auto& [key, value] : values) {
        // The variant holds an int or a string, so the second branch's std::get cannot throw.
        const bool written = std::holds_alternative<int>(value)
                                 ? prefs->SetInt(key, std::get<int>(value))
                                 : prefs->SetString(key, std::get<std::string>(value));
        if (!written) {
            ADD_FAILURE() << "cannot write " << key << " into the save";
            return false;
        }
    }
    return true;
}
