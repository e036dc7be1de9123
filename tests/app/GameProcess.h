#pragma once
// Runs the built game binary as a real child process and collects what it said.
#include <filesystem>
#include <string>
#include <vector>

struct GameResult {
    int status = -1;  // exit status; 128 + signal number when killed by a signal
    std::string out;  // standard output
    std::string err;  // standard error
};

class GameProcess {
public:
    // Runs the game in `cwd` with `args`, started by `launcher` (a program and its arguments, such
    // as a virtual display) when one is given. XDG_DATA_HOME points into `cwd`, so a run that falls
    // back on the default data folder can never touch the real save, and no display is passed on,
    // so only a launcher that makes one opens a window.
    [[nodiscard]] static GameResult Run(const std::vector<std::string>& args,
                                        const std::filesystem::path& cwd,
                                        const std::vector<std::string>& launcher = {});
    // The same without a launcher, but killed with SIGKILL, as a crash or a dead battery would end
    // it, as soon as `marker` (relative to `cwd`) exists; a run that ends first is reported as is.
    [[nodiscard]] static GameResult RunKilledAt(const std::vector<std::string>& args,
                                                const std::filesystem::path& cwd,
                                                const std::filesystem::path& marker);

private:
    [[nodiscard]] static GameResult Run(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                                        const std::vector<std::string>& launcher,
                                        const std::filesystem::path* marker);
};
