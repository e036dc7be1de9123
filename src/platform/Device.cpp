#include "platform/Device.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;  // NOLINT: the process environment, handed to the opener unchanged
#endif

bool Device::IsWebAddress(const std::string& address) noexcept {
    if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Device::OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening '" + address + "': not a web address");
        return false;
    }
    // A plain-text address can be read and changed on the way; the build's pages are https.
    if (!address.starts_with("https://")) {
        Log::Warning("Not opening '" + address + "': only https addresses are opened");
        return false;
    }
    opened_.push_back(address);
    if (!canOpen_) {
        Log::Info("Open address: " + address);
        return true;
    }
    if (!Launch(address)) return false;
    Log::Info("Opened address: " + address);
    return true;
}

#ifdef __EMSCRIPTEN__

bool Device::Launch(const std::string& address) {
    // The page has no programs to start: the browser opens the address in a tab of its own,
    // without a handle back to the game's page (and so without telling whether it did).
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
    return true;
}

#else

bool Device::Launch(const std::string& address) {
    // An argument vector, never a command line: the address cannot become a command.
    std::string program = opener_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The opener gets the standard streams and nothing else of ours: no save, log or socket.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Warning("Cannot open '" + address + "': " + std::strerror(rc));
        return false;
    }
    ReapLater(pid);
    return true;
}

void Device::ReapLater(pid_t pid) {
    // A thread of its own waits for this one child: the frame never blocks on a browser, and
    // the process's other children and its signal handling stay as they are.
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& e) {
        // Without a thread, the one reap that cannot block: an opener already done is collected.
        int status = 0;
        (void)waitpid(pid, &status, WNOHANG);
        Log::Warning(std::string("Cannot wait for the address opener: ") + e.what());
    }
}

#endif
