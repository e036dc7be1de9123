#pragma once
// Reads a state dump (or any JSON file) a game run wrote into a test's folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "TempFolder.h"

// The file's JSON; a discarded value (and a test failure) when it was not written.
inline nlohmann::json ParseDump(const TempFolder& dir, const std::string& name) {
    const std::string text = dir.Read(name);
    EXPECT_FALSE(text.empty()) << name << " was not written";
    return nlohmann::json::parse(text, nullptr, false);
}
