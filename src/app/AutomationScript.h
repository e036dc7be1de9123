#pragma once
// A parsed automation script. Every line is checked before anything runs, so a mistake on the
// last line cannot leave a half-played run behind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"

class AutomationScript {
public:
    static constexpr int kBadScript = 3;            // exit status for an unknown command or a bad argument
    static constexpr double kMaxSeconds = 86400.0;  // the longest S or TIMEOUT: a day of game time

    // One command a line, '#' starts a comment, blank lines are skipped. On the first bad line
    // returns empty and sets *error (may be null) to "<name> line <n>: <why>".
    [[nodiscard]] static std::optional<AutomationScript> Parse(std::string_view text, std::string_view name,
                                                               std::string* error);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] const std::vector<ScriptCommand>& commands() const noexcept { return commands_; }

private:
    std::string name_;
    std::vector<ScriptCommand> commands_;
};
