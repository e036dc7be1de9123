#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string_view>
#include <stdexcept>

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
        if (!entryText.starts_with("XDG_DATA_HOME=") && !entryText.starts_with("DISPLAY=") &&
            !entryText.starts_with("WAYLAND_DISPLAY=")) {
            env.emplace_back(entryText);
        }
    }
    env.push_back("XDG_DATA_HOME=" + (cwd / "xdg").string());
    return env;
}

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
    return Run(args, cwd, launcher, nullptr);
}

GameResult GameProcess::RunKilledAt(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                                    const std::filesystem::path& marker) {
    return Run(args, cwd, {}, &marker);
}

GameResult GameProcess::Run(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                            const std::vector<std::string>& launcher, const std::filesystem::path* marker) {
    std::vector<std::string> argvStrings = launcher;
    argvStrings.emplace_back(COURIER_GAME_BINARY);
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = ChildEnvironment(cwd);
    std::vector<char*> argv = Pointers(argvStrings);
    std::vector<char*> envp = Pointers(envStrings);
    const std::filesystem::path outFile = cwd / "game.stdout";
    const std::filesystem::path errFile = cwd / "game.stderr";
    const int outFd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (outFd < 0 || errFd < 0) {
        throw std::runtime_error("cannot create the output files in " + cwd.string());
    }

    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0) {
            _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(outFd);
    close(errFd);
    if (pid < 0) {
        throw std::runtime_error("cannot fork");
    }

    int wstatus = 0;
    bool reaped = false;
    if (marker) {
        // Poll: the child either ends by itself or is killed the moment the marker appears.
        while (!reaped && !std::filesystem::exists(cwd / *marker)) {
            const pid_t done = waitpid(pid, &wstatus, WNOHANG);
            if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
            reaped = done == pid;
            if (!reaped) usleep(2000);
        }
        if (!reaped) kill(pid, SIGKILL);
    }
    while (!reaped) {
        if (waitpid(pid, &wstatus, 0) == pid) {
            reaped = true;
        } else if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    GameResult result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}
