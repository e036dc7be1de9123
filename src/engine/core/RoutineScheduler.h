#pragma once
// Keeps the running routines of one scene and resumes them at their point of the frame.
// A routine belongs to a component; it is dropped when that component's object is
// deactivated or destroyed, or when the component stops its routines.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Component;
class GameObject;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    // Stops the routines of every component on `object` (deactivation).
    void StopAllOn(const GameObject& object);
    // Frame step 4: routines waiting seconds or for the next frame.
    void ResumeTimed(double now, long long frame);
    // Frame step 7: routines waiting for the end of the frame.
    void ResumeEndOfFrame(long long frame);

    [[nodiscard]] double now() const noexcept { return now_; }
    [[nodiscard]] long long frame() const noexcept { return frame_; }
    void SetClock(double now, long long frame) noexcept {
        now_ = now;
        frame_ = frame;
    }
    [[nodiscard]] int count() const noexcept;

private:
    struct Entry {
        Routine::Handle handle;
        Ref<Component> owner;
        const Component* ownerId = nullptr;  // identity for StopAll, valid only for comparison
        bool stopped = false;
    };
    void Resume(size_t index);
    // One pass over the running routines, resuming those `due` picks.
    void ResumeWhere(const std::function<bool(const Routine::promise_type&)>& due);
    void Compact();

    std::vector<Entry> entries_;
    double now_ = 0.0;
    long long frame_ = 0;
    int depth_ = 0;  // > 0 while a routine runs: removals wait until it returns
};
