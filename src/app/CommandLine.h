#pragma once
// The game's command line: reads argv into GameOptions, or says why not (help, the version, bad
// arguments, options whose features have not landed yet) with the text to print and the exit
// status.
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameOptions.h"

struct CommandLineResult {
    std::optional<GameOptions> options;  // set when the game should run
    int exitStatus = 0;                  // when options is empty
    std::string out;                     // for standard output (help, the version)
    std::string err;                     // for standard error
};

class CommandLine {
public:
    static constexpr int kBadArguments = 2;
    // Reads the XDG_DATA_HOME and HOME environment variables for the default data folder.
    [[nodiscard]] static CommandLineResult Parse(int argc, const char* const* argv);
    // "--log: 'FILE' is a file of the save ..." for the first output option that names a file of
    // the save in the data folder (however spelled), or empty. Asked again once the folder exists.
    [[nodiscard]] static std::optional<std::string> OutputIntoSave(const GameOptions& options);
    // $XDG_DATA_HOME/courier-city when set and absolute, else $HOME/.local/share/courier-city;
    // empty when neither applies. Either argument may be null.
    [[nodiscard]] static std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome,
                                                                             const char* home);
};
