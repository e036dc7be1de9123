// Any command line: the input is the arguments after the program's name, separated by NUL
// bytes. A command line either runs the game with options inside their limits, or is refused
// (or answered with help) with the text to print. The parser only looks at the paths it is given
// (a script must be readable, an output must not be a folder or a file of the save), relative to
// the working folder; the default data folder is under an XDG_DATA_HOME of the process's own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzGame.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::QuietLog();
    FuzzGame::Require(setenv("XDG_DATA_HOME", (FuzzGame::TempFolder() / "xdg").c_str(), 1) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"courier-city"};
    while (!text.empty()) {
        const size_t end = text.find('\0');
        arguments.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    const CommandLineResult result = CommandLine::Parse(static_cast<int>(arguments.size()), argv.data());
    if (!result.options) {
        FuzzGame::Require(result.exitStatus == 0 ? !result.out.empty() : !result.err.empty());
        return 0;
    }
    const GameOptions& options = *result.options;
    FuzzGame::Require(result.exitStatus == 0 && !options.dataDir.empty());
    if (options.seconds) {
        FuzzGame::Require(std::isfinite(*options.seconds) && *options.seconds > 0.0 &&
                          *options.seconds <= 86400.0);
    }
    if (options.window) {
        for (const int side : {options.window->width, options.window->height}) {
            FuzzGame::Require(side >= WindowSize::kMin && side <= WindowSize::kMax);
        }
    }
    for (const auto& output : {options.dumpState, options.screenshot}) {
        FuzzGame::Require(!output || !output->empty());
    }
    return 0;
}
