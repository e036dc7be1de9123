// Any command line: the input is the arguments after the program's name, separated by NUL
// bytes. A command line either runs the game with options inside their limits, or is refused
// (or answered with help) with the text to print. It runs in a folder of the process's own with
// its own XDG_DATA_HOME, so the paths it names (a script that must be readable, outputs that
// must not be a file of the save) are looked up there.
#include <unistd.h>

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
    const std::filesystem::path& dir = FuzzGame::TempFolder();
    FuzzGame::Require(chdir(dir.c_str()) == 0);
    FuzzGame::Require(setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1) == 0);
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
        FuzzGame::Require(std::isfinite(*options.seconds) && *options.seconds > 0.0 && *options.seconds <= 86400.0);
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
