/*
 * Averages frame times over spans of at least kRefreshSeconds. Toggle and a finished span set
 * stale_; Frame hands the title out once and clears it.
 */
#include "app/DevOverlay.h"

#include <cstdio>

void DevOverlay::Toggle() noexcept {
    shown_ = !shown_;
    stale_ = true;
    frames_ = 0;
    sum_ = 0.0;
    text_ = title_ + "  |  measuring...";
}

std::optional<std::string> DevOverlay::Frame(double frameSeconds, int drawCalls, double now) {
    if (shown_) {
        if (frames_ == 0) since_ = now;
        sum_ += frameSeconds;
        ++frames_;
        if (now - since_ >= kRefreshSeconds) {
            // A sum of 0.5 s over 30 frames gives 16.67 ms and 60 fps.
            const double average = sum_ / frames_;
            char numbers[96];
            std::snprintf(numbers, sizeof numbers, "  |  %.2f ms  %.0f fps  %d draw calls", average * 1000.0,
                          average > 0.0 ? 1.0 / average : 0.0, drawCalls);
            text_ = title_ + numbers;
            stale_ = true;
            frames_ = 0;
            sum_ = 0.0;
        }
    }
    // Also reached while hidden, so switching off restores the plain title.
    if (!stale_) return std::nullopt;
    stale_ = false;
    return title();
}
