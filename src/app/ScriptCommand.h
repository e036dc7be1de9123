#pragma once
// One parsed line of an automation script, and the table of commands it can be.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptVerb { Wait, Stick, Hold, Press, Goto, GotoObject, Dump, Screenshot, Pause, Resume, Quit };

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Wait;
    int line = 0;                 // 1-based line in the script
    std::vector<double> numbers;  // numeric arguments in the order of the usage; an omitted TIMEOUT is absent
    std::string text;             // the NAME or FILE argument, if the command has one
};

// The word that starts the command's line ("goto-object").
[[nodiscard]] std::string_view ScriptVerbName(ScriptVerb verb) noexcept;
// Its arguments as written in help and messages ("X Z [TIMEOUT]"); empty for none.
[[nodiscard]] std::string_view ScriptVerbUsage(ScriptVerb verb) noexcept;
[[nodiscard]] std::optional<ScriptVerb> FindScriptVerb(std::string_view name) noexcept;
