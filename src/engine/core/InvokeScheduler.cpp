/*
 * Keeps a list of named calls with due times and runs those that have come due. Cancelling only
 * marks an entry; RunDue removes marked entries after its pass, so indices stay good while called
 * methods schedule or cancel. Such a method must not enter RunDue again, as passes share
 * dueScratch_.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {
// Slack in seconds, so rounding in a due time does not push a call to a later frame.
constexpr double kTimeEpsilon = 1e-6;
}

void InvokeScheduler::Schedule(Component& owner, std::string_view method, double dueAt, float repeatRate) {
    calls_.push_back(
        Call{Ref<Component>(owner), &owner, std::string(method), dueAt, repeatRate, nextOrder_++, false});
}

void InvokeScheduler::Cancel(const Component& owner) {
    for (Call& c : calls_) {
        if (c.ownerId == &owner) c.cancelled = true;
    }
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view method) {
    for (Call& c : calls_) {
        if (c.ownerId == &owner && c.method == method) c.cancelled = true;
    }
}

bool InvokeScheduler::IsScheduled(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.ownerId == &owner && c.method == method && c.owner;
    });
}

void InvokeScheduler::RunDue(double now) {
    dueScratch_.clear();
    // Picks the due calls up front: one scheduled during this pass waits for the next, even with
    // no delay.
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!calls_[i].cancelled && now + kTimeEpsilon >= calls_[i].dueAt) dueScratch_.push_back(i);
    }
    std::sort(dueScratch_.begin(), dueScratch_.end(), [this](size_t a, size_t b) {
        if (calls_[a].dueAt != calls_[b].dueAt) return calls_[a].dueAt < calls_[b].dueAt;
        return calls_[a].order < calls_[b].order;
    });
    for (size_t index : dueScratch_) {
        // A call may schedule or cancel others, so the vector may grow while we walk it.
        if (calls_[index].cancelled) continue;
        Component* owner = calls_[index].owner.get();
        if (!owner || owner->gameObject().isDestroyed()) {
            calls_[index].cancelled = true;
            continue;
        }
        const std::function<void()>* target = owner->FindInvokable(calls_[index].method);
        // The entry is settled before the call, so a method can cancel its own repetition.
        if (calls_[index].repeatRate > 0.0f) {
            // Due at 1.0 with rate 0.5 and now 3.0: 1.5 is past, so the next run is due at 3.0,
            // then 3.5.
            calls_[index].dueAt += calls_[index].repeatRate;
            // A long stall does not replay every missed call.
            if (calls_[index].dueAt + kTimeEpsilon < now) calls_[index].dueAt = now;
        } else {
            calls_[index].cancelled = true;
        }
        // Registered calls live in a node-based map, so the pointer survives new registrations.
        if (target) (*target)();
    }
    calls_.erase(
        std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.owner; }),
        calls_.end());
}
