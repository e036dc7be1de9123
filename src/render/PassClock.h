#pragma once
// Times the renderer's passes for the developer overlay and the benchmarks. GL queues its work,
// so a pass's time is only known by waiting for it: when on, each Lap waits for everything sent
// so far and returns the wall time since the previous lap. Off, it neither waits nor times, and
// the passes overlap as usual.
#include <chrono>

class PassClock {
public:
    explicit PassClock(bool on) noexcept;
    [[nodiscard]] bool on() const noexcept { return on_; }
    // Milliseconds since construction or the last lap; 0 when off.
    double Lap();

private:
    bool on_;
    std::chrono::steady_clock::time_point last_;
};
