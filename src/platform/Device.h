#pragma once
// What the game may ask of the machine it runs on: which platform it is, and opening an
// address in the system browser. Headless runs only log the address.
#include <string>
#include <vector>

class Device {
public:
    explicit Device(bool canOpenAddresses) noexcept : canOpen_(canOpenAddresses) {}

    [[nodiscard]] static constexpr bool IsIOS() noexcept { return false; }
    // Opens an http(s) address with the desktop's opener, passed as one argument (no shell).
    // False, with a warning, for anything that is not a plain web address or when it cannot start.
    bool OpenAddress(const std::string& address);
    [[nodiscard]] const std::vector<std::string>& opened() const noexcept { return opened_; }

    // True for an http:// or https:// address without spaces or control characters.
    [[nodiscard]] static bool IsWebAddress(const std::string& address) noexcept;

private:
    bool canOpen_;
    std::vector<std::string> opened_;
};
