#pragma once
// The outside services' record: the analytics, social and attribution stand-ins append each
// event they would have sent as one JSON line to events.jsonl in the data folder. Values of the
// build settings' keys and identifiers are written as the setting's name, never as themselves.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

struct BuildSettings;

class EventLog {
public:
    // `clock` gives the "time" of each line in game seconds.
    EventLog(std::filesystem::path file, std::function<double()> clock)
        : file_(std::move(file)), clock_(std::move(clock)) {}

    // Every key and identifier of `settings` is written as "<its name>" from now on.
    void ConcealSettings(const BuildSettings& settings);
    void Conceal(const std::string& secret, const std::string& name);

    // Appends {"time", "sdk", "event", "params"}; the file is created readable by its owner
    // only. False, with a warning, when it cannot be written.
    bool Append(const std::string& sdk, const std::string& event, const nlohmann::json& params);

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

private:
    [[nodiscard]] nlohmann::json Concealed(const nlohmann::json& value) const;

    std::filesystem::path file_;
    std::function<double()> clock_;
    std::vector<std::pair<std::string, std::string>> secrets_;  // value, name
};
