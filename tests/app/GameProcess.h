#pragma once
// Runs the built game binary as a real child process and collects what it said.
#include <sys/types.h>

#include <filesystem>
#include <optional>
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
    // as a virtual display) when one is given, and waits for it. XDG_DATA_HOME points into `cwd`,
    // so a run that falls back on the default data folder can never touch the real save, and no
    // display is passed on, so only a launcher that makes one opens a window.
    [[nodiscard]] static GameResult Run(const std::vector<std::string>& args,
                                        const std::filesystem::path& cwd,
                                        const std::vector<std::string>& launcher = {});
    // The same without a launcher, but killed with SIGKILL, as a crash or a dead battery would end
    // it, as soon as `marker` (relative to `cwd`) exists; a run that ends first is reported as is.
    [[nodiscard]] static GameResult RunKilledAt(const std::vector<std::string>& args,
                                                const std::filesystem::path& cwd,
                                                const std::filesystem::path& marker);
    // The same, but returns while the game runs, for tests that act on a running game.
    [[nodiscard]] static GameProcess Start(const std::vector<std::string>& args,
                                           const std::filesystem::path& cwd,
                                           const std::vector<std::string>& launcher = {});

    GameProcess(GameProcess&& other) noexcept;
    GameProcess& operator=(GameProcess&&) = delete;
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // A game still running is killed, so a failed test leaves nothing behind.
    ~GameProcess();

    // True while the started process (the launcher, when there is one) has not ended.
    [[nodiscard]] bool Running();
    // The process running the game binary itself: the started one, or under a launcher the
    // first of its descendants that runs it. Empty when there is none (yet, or any more).
    [[nodiscard]] std::optional<pid_t> GamePid() const;
    // Waits for the end and collects the status and output.
    [[nodiscard]] GameResult Wait();

private:
    GameProcess(pid_t pid, std::filesystem::path cwd) noexcept : pid_(pid), cwd_(std::move(cwd)) {}

    pid_t pid_ = -1;
    std::filesystem::path cwd_;
    std::optional<int> wstatus_;  // set once reaped
};
