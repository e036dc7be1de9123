/*
 * Turns script text into a list of checked commands, or into one message about the first bad line.
 * Parse cuts the text into lines, Words splits a line, and ReadCommand checks the words against
 * the verb's usage string, which serves as the grammar: it gives the argument count, the optional
 * arguments and the checks to apply. Below Parse a problem travels up as a non-empty string, with
 * callers adding context in front, and an empty string means success.
 */
#include "app/AutomationScript.h"

#include <algorithm>
#include <string>

#include "app/NumberText.h"
#include "engine/core/Log.h"
#include "platform/FileReplace.h"

namespace {

// No newline here, since Parse has already cut at it; '\r' makes a file with CRLF line ends read
// the same.
constexpr std::string_view kSpace = " \t\r\v\f";

// The words are views into `text`, so they hold only as long as the caller's buffer does.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        const size_t start = text.find_first_not_of(kSpace);
        if (start == std::string_view::npos) {
            return words;
        }
        text.remove_prefix(start);
        // The last word has no space after it: npos becomes the size, as remove_prefix must not go
        // past the end.
        const size_t end = std::min(text.find_first_of(kSpace), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

std::string Quoted(std::string_view text) {
    return Log::Quote(text);
}

// A word that read as a number holds no control characters, but may still be a line long.
std::string Shown(std::string_view number) {
    return number.size() <= Log::kQuotedLimit ? std::string(number) : Log::Quote(number);
}

// Checks one argument by the name the usage gives it; returns the reason it is bad, or empty.
std::string ReadArgument(std::string_view param, std::string_view word, ScriptCommand& command) {
    if (param == "NAME") {
        command.text = word;
        return {};
    }
    if (param == "FILE") {
        // Refused here, before the run, rather than found out when the line is reached.
        if (const std::string why = FileReplace::Refusal(std::string(word)); !why.empty()) {
            return "cannot write " + Quoted(word) + ": " + why;
        }
        command.text = word;
        return {};
    }
    // Every other parameter name is read as a number, and one not named below gets no range check,
    // so a new usage word with limits needs its own branch here.
    const std::optional<double> value = NumberText::ParseFinite(word);
    if (!value) {
        return std::string(param) + " must be a number, got " + Quoted(word);
    }
    if ((param == "S" || param == "TIMEOUT") && *value < 0.0) {
        return std::string(param) + " must be 0 or more, got " + Shown(word);
    }
    // A longer wait would keep a headless run busy for weeks; nothing a script tests needs it.
    if ((param == "S" || param == "TIMEOUT") && *value > AutomationScript::kMaxSeconds) {
        return std::string(param) + " must be at most 86400 (a day of game time), got " + Shown(word);
    }
    if ((param == "H" || param == "V") && (*value < -1.0 || *value > 1.0)) {
        return std::string(param) + " must be from -1 to 1, got " + Shown(word);
    }
    // Stored without its name, in usage order; an omitted optional number shows only as a shorter
    // list.
    command.numbers.push_back(*value);
    return {};
}

std::string ArityProblem(ScriptVerb verb, size_t given, size_t required, size_t most) {
    if (given >= required && given <= most) {
        return {};
    }
    const std::string name = Quoted(ScriptVerbName(verb));
    if (most == 0) {
        return name + " takes no arguments";
    }
    return name + " takes " + std::string(ScriptVerbUsage(verb)) + ", got " + std::to_string(given) +
           (given == 1 ? " argument" : " arguments");
}

// Reads the words of one non-empty line into *command; returns the reason it is bad, or empty.
std::string ReadCommand(const std::vector<std::string_view>& words, ScriptCommand& command) {
    const std::optional<ScriptVerb> verb = FindScriptVerb(words.front());
    if (!verb) {
        return "unknown command " + Quoted(words.front());
    }
    command.verb = *verb;
    const std::vector<std::string_view> params = Words(ScriptVerbUsage(*verb));
    // Brackets mark an optional argument: a usage of the form "NAME [S]" gives required 1 and at
    // most 2. Arguments are matched by position, so optional ones have to come last.
    size_t required = 0;
    for (std::string_view param : params) {
        required += param.starts_with('[') ? 0 : 1;
    }
    const size_t given = words.size() - 1;
    if (std::string why = ArityProblem(*verb, given, required, params.size()); !why.empty()) {
        return why;
    }
    // The arity check above keeps `given` within params.size(), so params[i] exists.
    for (size_t i = 0; i < given; ++i) {
        std::string_view param = params[i];
        if (param.starts_with('[')) {
            param = param.substr(1, param.size() - 2);
        }
        if (std::string why = ReadArgument(param, words[i + 1], command); !why.empty()) {
            return Quoted(ScriptVerbName(*verb)) + ": " + why;
        }
    }
    return {};
}

}  // namespace

std::optional<AutomationScript> AutomationScript::Parse(std::string_view text, std::string_view name,
                                                        std::string* error) {
    AutomationScript script;
    script.name_ = name;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in a message matches the file.
        ++lineNumber;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Skips the newline as well; a last line "abc" without one has end 3, and min(4, 3) stops
        // at the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Cut before splitting, so '#' ends a word even in its middle: "a#b" leaves "a".
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (std::string why = ReadCommand(words, command); !why.empty()) {
            if (error != nullptr) {
                *error = std::string(name) + " line " + std::to_string(lineNumber) + ": " + why;
            }
            return std::nullopt;
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}
