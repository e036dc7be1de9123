// Any text as an automation script. A script either parses, every command with the arguments
// its usage allows and only finite numbers, or is refused with a message naming the script.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "app/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<AutomationScript> script = AutomationScript::Parse(text, "fuzz.txt", &error);
    if (!script) {
        FuzzGame::Require(error.starts_with("fuzz.txt line "));
        return 0;
    }
    int lastLine = 0;
    for (const ScriptCommand& command : script->commands()) {
        FuzzGame::Require(command.line > lastLine);
        lastLine = command.line;
        const std::optional<ScriptVerb> verb = FindScriptVerb(ScriptVerbName(command.verb));
        FuzzGame::Require(verb && *verb == command.verb);
        for (double number : command.numbers) FuzzGame::Require(std::isfinite(number));
    }
    return 0;
}
