/*
 * Keeps each verb's word and argument usage in one table, which is searched by verb for the name
 * and usage and by word for the verb. The lookups scan it from the front, so the first matching
 * row wins.
 */
#include "app/ScriptCommand.h"

#include <array>

namespace {

struct VerbRow {
    ScriptVerb verb;
    std::string_view name;
    std::string_view usage;  // argument names; AutomationScript gives each name its check
};

// A new ScriptVerb needs a row here, or no script can name it.
constexpr std::array kVerbs{
    VerbRow{ScriptVerb::Wait, "wait", "S"},
    VerbRow{ScriptVerb::Stick, "stick", "H V S"},
    VerbRow{ScriptVerb::Hold, "hold", "S"},
    VerbRow{ScriptVerb::Press, "press", "NAME"},
    VerbRow{ScriptVerb::Goto, "goto", "X Z [TIMEOUT]"},
    VerbRow{ScriptVerb::GotoObject, "goto-object", "NAME [TIMEOUT]"},
    VerbRow{ScriptVerb::Dump, "dump", "FILE"},
    VerbRow{ScriptVerb::Screenshot, "screenshot", "FILE"},
    VerbRow{ScriptVerb::Pause, "pause", ""},
    VerbRow{ScriptVerb::Resume, "resume", ""},
    VerbRow{ScriptVerb::Quit, "quit", ""},
};

// A verb without a row falls back to the first one and so reads as "wait".
const VerbRow& Row(ScriptVerb verb) noexcept {
    for (const VerbRow& row : kVerbs) {
        if (row.verb == verb) {
            return row;
        }
    }
    return kVerbs.front();
}

}  // namespace

std::string_view ScriptVerbName(ScriptVerb verb) noexcept {
    return Row(verb).name;
}

std::string_view ScriptVerbUsage(ScriptVerb verb) noexcept {
    return Row(verb).usage;
}

// The match is exact and case-sensitive: "goto" does not find "goto-object", and "Wait" finds
// nothing.
std::optional<ScriptVerb> FindScriptVerb(std::string_view name) noexcept {
    for (const VerbRow& row : kVerbs) {
        if (row.name == name) {
            return row.verb;
        }
    }
    return std::nullopt;
}
