#pragma once
// SIGTERM and SIGINT end the run as a quit does: the backend stops before its next frame and the
// quit notifications store what they store (the quit time among them). A file size limit makes
// a write fail instead of killing the game, so the save can hold it and try again.
#include <csignal>

class StopSignal {
public:
    // Installed before the window opens, which then leaves these signals to it.
    static void Install() noexcept;
    [[nodiscard]] static bool Requested() noexcept { return requested_ != 0; }

private:
    static void Handle(int signal) noexcept;
    // The one thing a signal handler may touch.
    static inline volatile std::sig_atomic_t requested_ = 0;
};
