#pragma once
// Delayed and repeating calls of registered component methods, run at frame step 4 in the
// order they come due. They keep running on deactivated objects and stop once their object is
// destroyed, from that moment and not only at the end of the frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class Component;

class InvokeScheduler {
public:
    void Schedule(Component& owner, std::string_view method, double dueAt, float repeatRate);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view method);
    [[nodiscard]] bool IsScheduled(const Component& owner, std::string_view method) const;
    // Runs every call due by `now`; each call runs at most once per pass.
    void RunDue(double now);
    [[nodiscard]] int count() const noexcept { return static_cast<int>(calls_.size()); }

private:
    struct Call {
        Ref<Component> owner;
        const Component* ownerId = nullptr;
        std::string method;
        double dueAt = 0.0;
        float repeatRate = 0.0f;  // 0 = once
        long long order = 0;      // ties on dueAt run in scheduling order
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::vector<size_t> dueScratch_;
    long long nextOrder_ = 0;
};
