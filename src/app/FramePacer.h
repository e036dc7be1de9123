#pragma once
// Paces the windowed game to real time. Each frame's game step is the real time since the last
// frame, clamped so that a stall (a dragged window, a breakpoint) cannot fling the courier
// across the city. Without vsync, or with a vsync that does not actually wait (virtual
// displays), it sleeps to hold the frame rate at kCapFps.
#include <functional>

class FramePacer {
public:
    using Clock = std::function<double()>;      // monotonic seconds
    using Sleep = std::function<void(double)>;  // seconds

    static constexpr double kCapFps = 60.0;
    static constexpr float kMaxStep = 0.1f;  // seconds of game time one frame may take at most
    // Frames faster than this on average, with vsync on, mean the swap does not wait.
    static constexpr double kVsyncFloorSeconds = 1.0 / 240.0;
    static constexpr int kVsyncProbeFrames = 30;

    FramePacer(bool vsync, Clock clock, Sleep sleep);

    // Before each frame: waits out the cap when it applies and returns the game step, 0..kMaxStep.
    [[nodiscard]] float NextStep();
    // After a pause, so the paused span does not count as one long frame.
    void Restart() noexcept { started_ = false; }
    // No cap at all from now on, vsync or not: frames run as fast as they are made (measuring).
    void Uncap() noexcept { uncapped_ = true; }

    [[nodiscard]] bool capping() const noexcept { return !vsync_ && !uncapped_; }
    // The real length of the last frame, unclamped, for the developer overlay.
    [[nodiscard]] double lastFrameSeconds() const noexcept { return lastFrame_; }

private:
    void ProbeVsync(double frameSeconds);

    bool vsync_;
    bool uncapped_ = false;
    Clock clock_;
    Sleep sleep_;
    bool started_ = false;
    double last_ = 0.0;
    double lastFrame_ = 0.0;
    int probed_ = 0;
    double probedSeconds_ = 0.0;
};
