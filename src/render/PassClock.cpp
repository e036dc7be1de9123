/*
 * Measures a pass as the wall time between two points where glFinish has drained the GL queue;
 * each lap's end starts the next.
 */
#include "render/PassClock.h"

#include "render/GlDialect.h"

PassClock::PassClock(bool on) noexcept : on_(on) {
    if (on_) {
        glFinish();  // the previous frame's work is not this frame's
        last_ = std::chrono::steady_clock::now();
    }
}

double PassClock::Lap() {
    if (!on_) return 0.0;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
}
