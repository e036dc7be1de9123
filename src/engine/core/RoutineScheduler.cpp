#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {
// Game time is a sum of frame steps; a wait of 0.2 s must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    handle.promise().scheduler = this;
    entries_.push_back(Entry{handle, Ref<Component>(owner), &owner, false});
    Resume(entries_.size() - 1);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.ownerId == &owner) e.stopped = true;
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAllOn(const GameObject& object) {
    for (Entry& e : entries_) {
        const Component* c = e.owner.get();
        if (c && &c->gameObject() == &object) e.stopped = true;
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Resume(size_t index) {
    // The routine may start others and so move the entries: look it up again afterwards.
    Routine::Handle handle = entries_[index].handle;
    ++depth_;
    handle.resume();
    --depth_;
    if (handle.done()) entries_[index].stopped = true;
}

void RoutineScheduler::ResumeTimed(double now, long long frame) {
    SetClock(now, frame);
    ResumeWhere([now, frame](const Routine::promise_type& p) {
        if (p.requestedInFrame >= frame) return false;
        return p.wait == RoutineWait::NextFrame ||
               (p.wait == RoutineWait::Seconds && now + kTimeEpsilon >= p.resumeAt);
    });
}

void RoutineScheduler::ResumeEndOfFrame(long long frame) {
    frame_ = frame;
    // Each entry is visited once, so a routine that waits for the end of the frame again from
    // here resumes at the next frame's end.
    ResumeWhere([](const Routine::promise_type& p) { return p.wait == RoutineWait::EndOfFrame; });
}

void RoutineScheduler::ResumeWhere(const std::function<bool(const Routine::promise_type&)>& due) {
    const size_t count = entries_.size();  // routines started during this pass wait their turn
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.owner || e.owner->gameObject().isDestroyed()) {
            e.stopped = true;
            continue;
        }
        if (due(e.handle.promise())) Resume(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    auto dead =
        std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
    for (auto it = dead; it != entries_.end(); ++it) it->handle.destroy();
    entries_.erase(dead, entries_.end());
}

int RoutineScheduler::count() const noexcept {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}
