#pragma once
// What the game may ask of the machine it runs on: which platform it is, and opening an
// address in the system browser. Headless runs only log the address. Each opener started is
// waited for off the game's thread, so no finished one lingers as a zombie.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

class Device {
public:
    static constexpr const char* kOpener = "xdg-open";

    // `opener` is the program, found on PATH, that is given each address to open.
    explicit Device(bool canOpenAddresses, std::string opener = kOpener) noexcept
        : canOpen_(canOpenAddresses), opener_(std::move(opener)) {}

    [[nodiscard]] static constexpr bool IsIOS() noexcept { return false; }
    // Opens an https address with the desktop's opener, passed as one argument (no shell); the
    // opener inherits no descriptor beyond the standard three. False, with a warning, for an
    // http:// address, anything that is not a plain web address, or when it cannot start.
    bool OpenAddress(const std::string& address);
    [[nodiscard]] const std::vector<std::string>& opened() const noexcept { return opened_; }

    // True for an http:// or https:// address without spaces or control characters.
    [[nodiscard]] static bool IsWebAddress(const std::string& address) noexcept;

private:
    // Starts the opener on an address already checked; false, with a warning, when it cannot.
    [[nodiscard]] bool Launch(const std::string& address);
    static void ReapLater(pid_t pid);

    bool canOpen_;
    std::string opener_;
    std::vector<std::string> opened_;
};
