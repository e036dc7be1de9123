/*
 * Routes SIGTERM and SIGINT to a handler that only raises a flag, and has SIGXFSZ ignored.
 */
#include "app/StopSignal.h"

void StopSignal::Install() noexcept {
    struct sigaction action {};
    action.sa_handler = &StopSignal::Handle;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

void StopSignal::Handle(int) noexcept {
    requested_ = 1;
}
