/*
 * Notes in a suspending routine's promise what it waits for, so that RoutineScheduler can later
 * decide when to resume it.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace {
// The frame number matters as much as the time: ResumeTimed skips waits requested in its own
// frame, even WaitSeconds(0).
void Record(Routine::Handle h, RoutineWait wait, double resumeAt) {
    auto& promise = h.promise();
    promise.wait = wait;
    promise.resumeAt = resumeAt;
    promise.requestedInFrame = promise.scheduler ? promise.scheduler->frame() : 0;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    const double now = h.promise().scheduler ? h.promise().scheduler->now() : 0.0;
    Record(h, RoutineWait::Seconds, now + static_cast<double>(seconds < 0.0f ? 0.0f : seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Record(h, RoutineWait::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Record(h, RoutineWait::EndOfFrame, 0.0);
}
