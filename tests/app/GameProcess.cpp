/*
 * Launches the game with fork and execve, sends its output to two files in the working folder and
 * reaps it with waitpid. Start does the launch; Run and RunKilledAt add Wait, which reads the
 * files back once the child has ended. The status is stored once, by whichever of Running and Wait
 * reaps the child, and from then on the pid must not be signalled or waited for, since the system
 * may give it to another process.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

extern char** environ;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Built before fork: between fork and exec only async-signal-safe calls are allowed.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& cwd) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view entryText(*entry);
        // The inherited XDG_DATA_HOME must go because another is appended below, and with two
        // entries it would be up to the child which one counts.
        if (!entryText.starts_with("XDG_DATA_HOME=") && !entryText.starts_with("DISPLAY=") &&
            !entryText.starts_with("WAYLAND_DISPLAY=")) {
            env.emplace_back(entryText);
        }
    }
    env.push_back("XDG_DATA_HOME=" + (cwd / "xdg").string());
    return env;
}

std::filesystem::path OutFile(const std::filesystem::path& cwd) {
    return cwd / "game.stdout";
}
std::filesystem::path ErrFile(const std::filesystem::path& cwd) {
    return cwd / "game.stderr";
}

// The parent of process `pid` (digits), read from its stat line; -1 when it is gone.
pid_t ParentOf(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold spaces; the state and the parent follow its last ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

// The result points into `strings`, which must therefore outlive it and stay unchanged; the
// closing null is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

GameResult GameProcess::Run(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                            const std::vector<std::string>& launcher) {
    return Start(args, cwd, launcher).Wait();
}

GameResult GameProcess::RunKilledAt(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                                    const std::filesystem::path& marker) {
    GameProcess game = Start(args, cwd);
    // Poll: the child either ends by itself or is killed the moment the marker appears.
    while (game.Running() && !std::filesystem::exists(cwd / marker)) usleep(2000);
    // A child that ends between this check and the kill stays a zombie until Wait reaps it, so the
    // pid still belongs to it and its own exit status is reported.
    if (game.Running()) kill(game.pid_, SIGKILL);
    return game.Wait();
}

GameProcess GameProcess::Start(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                               const std::vector<std::string>& launcher) {
    std::vector<std::string> argvStrings = launcher;
    argvStrings.emplace_back(COURIER_GAME_BINARY);
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = ChildEnvironment(cwd);
    std::vector<char*> argv = Pointers(argvStrings);
    std::vector<char*> envp = Pointers(envStrings);
    // Close-on-exec shuts these descriptors in the child at execve, while the dup2 copies on
    // stdout and stderr stay open because dup2 does not copy that flag.
    const int outFd = open(OutFile(cwd).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = open(ErrFile(cwd).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (outFd < 0 || errFd < 0) {
        throw std::runtime_error("cannot create the output files in " + cwd.string());
    }

    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0) {
            // _exit skips the exit handlers and stream buffers copied from the parent, which exit
            // would run and flush a second time. A failed set-up shows up as status 126, a failed
            // execve as 127.
            _exit(126);
        }
        // execve does not search PATH, so a launcher's first entry must be a path, and a relative
        // one is resolved after the chdir.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(outFd);
    close(errFd);
    if (pid < 0) {
        throw std::runtime_error("cannot fork");
    }
    return GameProcess(pid, cwd);
}

// The moved-from object is left with pid -1, so its destructor neither kills nor waits for the
// child.
GameProcess::GameProcess(GameProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), cwd_(std::move(other.cwd_)), wstatus_(other.wstatus_) {}

GameProcess::~GameProcess() {
    if (pid_ <= 0 || wstatus_) return;
    // The game is looked up and killed before the launcher: once the launcher is dead its children
    // get another parent, and the walk down from pid_ would no longer reach them.
    if (const std::optional<pid_t> game = GamePid()) kill(*game, SIGKILL);
    kill(pid_, SIGKILL);
    int ignored = 0;
    while (waitpid(pid_, &ignored, 0) < 0 && errno == EINTR) {
    }
}

bool GameProcess::Running() {
    if (wstatus_) return false;
    int wstatus = 0;
    // With WNOHANG the call returns 0 while the child runs, so the status is stored only when the
    // child was really reaped.
    const pid_t done = waitpid(pid_, &wstatus, WNOHANG);
    if (done == pid_) wstatus_ = wstatus;
    return !wstatus_;
}

std::optional<pid_t> GameProcess::GamePid() const {
    if (pid_ <= 0 || wstatus_) return std::nullopt;
    std::error_code ec;
    // The exe links in /proc hold resolved paths, so the binary's path is resolved too before they
    // are compared.
    const std::filesystem::path binary = std::filesystem::canonical(COURIER_GAME_BINARY, ec);
    // Walks down from the started process, a level at a time, through every process's parent.
    std::vector<pid_t> level{pid_};
    while (!level.empty()) {
        for (pid_t p : level) {
            if (std::filesystem::read_symlink("/proc/" + std::to_string(p) + "/exe", ec) == binary) return p;
        }
        std::vector<pid_t> below;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
            const std::string name = entry.path().filename().string();
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
            const pid_t parent = ParentOf(name);
            if (std::find(level.begin(), level.end(), parent) != level.end())
                below.push_back(std::stoi(name));
        }
        level = std::move(below);
    }
    return std::nullopt;
}

GameResult GameProcess::Wait() {
    while (!wstatus_) {
        int wstatus = 0;
        if (waitpid(pid_, &wstatus, 0) == pid_) {
            wstatus_ = wstatus;
        } else if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    GameResult result;
    // A child killed by SIGKILL, signal 9, gives 128 + 9 = 137.
    result.status = WIFEXITED(*wstatus_) ? WEXITSTATUS(*wstatus_) : 128 + WTERMSIG(*wstatus_);
    result.out = ReadAll(OutFile(cwd_));
    result.err = ReadAll(ErrFile(cwd_));
    return result;
}
