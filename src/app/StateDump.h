#pragma once
// The state dump: the game's state as one JSON object for tests and tools. Each key is built by
// one function in StateDump.cpp's table, so a subsystem adds its key with one function and a row.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

class Scene;

class StateDump {
public:
    // The keys in table order: time, frame, prefs, ...
    [[nodiscard]] static nlohmann::ordered_json Build(const Scene& scene);
    // Writes Build() with a 2-space indent and a final newline through a temporary file that is
    // then renamed, so a reader never sees half a dump. On failure logs an error, sets *error (may
    // be null) and returns false; the old file, if any, stays as it was.
    [[nodiscard]] static bool Write(const Scene& scene, const std::filesystem::path& file,
                                    std::string* error);
};
