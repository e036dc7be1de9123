/*
 * Averages frame timings over a refresh period and puts them in the window title. Frame takes each
 * frame's figures and returns a title only when it has changed; Toggle restarts the measurement.
 */
#include "app/DevOverlay.h"

#include <cstdio>

void DevOverlay::Toggle() noexcept {
    shown_ = !shown_;
    // Makes the next Frame return a title after hiding as well as showing.
    stale_ = true;
    frames_ = 0;
    sum_ = 0.0;
    passSum_ = {};
    text_ = title_ + "  |  measuring...";
}

std::optional<std::string> DevOverlay::Frame(double frameSeconds, int drawCalls, double now,
                                             const Passes& passes) {
    if (shown_) {
        if (frames_ == 0) since_ = now;
        sum_ += frameSeconds;
        passSum_.shadow += passes.shadow;
        passSum_.scene += passes.scene;
        passSum_.ui += passes.ui;
        passSum_.swap += passes.swap;
        ++frames_;
        if (now - since_ >= kRefreshSeconds) {
            const double average = sum_ / frames_;
            const double n = frames_;
            char numbers[160];
            // For example, 30 frames totalling 0.5 s print 16.67 ms and 60 fps. The draw calls are
            // the latest frame's, not a mean.
            std::snprintf(
                numbers, sizeof numbers,
                "  |  %.2f ms  %.0f fps  %d draw calls  |  shadow %.1f  scene %.1f  UI %.1f  swap %.1f ms",
                average * 1000.0, average > 0.0 ? 1.0 / average : 0.0, drawCalls, passSum_.shadow / n,
                passSum_.scene / n, passSum_.ui / n, passSum_.swap / n);
            text_ = title_ + numbers;
            stale_ = true;
            frames_ = 0;
            sum_ = 0.0;
            passSum_ = {};
        }
    }
    if (!stale_) return std::nullopt;
    stale_ = false;
    return title();
}
