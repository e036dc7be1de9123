/*
 * Measures the time between calls, sleeping first when the cap applies and the call comes early,
 * and returns it clamped as the game step, while the early frames also test whether vsync really
 * waits.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

FramePacer::FramePacer(bool vsync, Clock clock, Sleep sleep)
    : vsync_(vsync), clock_(std::move(clock)), sleep_(std::move(sleep)) {}

float FramePacer::NextStep() {
    double now = clock_();
    if (!started_) {
        // The first frame after a (re)start has no real predecessor: a nominal step.
        started_ = true;
        last_ = now;
        lastFrame_ = 1.0 / kCapFps;
        return static_cast<float>(lastFrame_);
    }
    if (capping()) {
        const double due = last_ + 1.0 / kCapFps;
        if (now < due) {
            sleep_(due - now);
            now = std::max(clock_(), now);
        }
    }
    lastFrame_ = std::max(0.0, now - last_);
    last_ = now;
    ProbeVsync(lastFrame_);
    return std::min(static_cast<float>(lastFrame_), kMaxStep);
}

void FramePacer::ProbeVsync(double frameSeconds) {
    if (!vsync_ || probed_ >= kVsyncProbeFrames) return;
    probedSeconds_ += frameSeconds;
    if (++probed_ < kVsyncProbeFrames) return;
    // Thirty frames totalling under 0.125 s average below 1/240 s; clearing vsync_ then lets
    // capping() turn true and ends the probing.
    if (probedSeconds_ / kVsyncProbeFrames < kVsyncFloorSeconds) {
        Log::Info("vsync does not wait on this display; capping at 60 frames a second");
        vsync_ = false;
    }
}
