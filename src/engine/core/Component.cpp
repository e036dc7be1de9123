/*
 * Turns requests made on a component into work for its object's scene: delayed calls go to the
 * invoke scheduler, coroutines to the routine scheduler. Method names are looked up in a table
 * each component holds, so a name must be registered before it is scheduled. Whatever reaches the
 * scene goes through owner_, which is set on attaching.
 */
#include "engine/core/Component.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

Transform& Component::transform() const noexcept {
    return owner_->transform();
}

Scene& Component::scene() const noexcept {
    return owner_->scene();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Written before the scene is told, so isActiveAndEnabled already answers with the new value
    // while the scene reacts.
    enabled_ = value;
    owner_->scene().SetComponentEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const noexcept {
    return !destroyed_ && !owner_->isDestroyed() && enabled_ && awoken_ && owner_->activeInHierarchy();
}

void Component::RegisterInvokable(std::string name, std::function<void()> call) {
    if (invokables_.count(name) != 0) {
        Log::Error("Invokable '" + name + "' registered twice on '" + owner_->name + "'");
        return;
    }
    invokables_.emplace(std::move(name), std::move(call));
}

const std::function<void()>* Component::FindInvokable(std::string_view name) const {
    auto it = invokables_.find(std::string(name));
    return it == invokables_.end() ? nullptr : &it->second;
}

void Component::Invoke(std::string_view method, float delay) {
    if (!FindInvokable(method)) {
        Log::Error("Invoke of unregistered method '" + std::string(method) + "' on '" + owner_->name + "'");
        return;
    }
    Scene& s = scene();
    // A negative delay counts as zero, so the call is due at the current time; the rate of 0 makes
    // RunDue drop it after one run.
    s.invokes().Schedule(*this, method, s.preciseTime() + static_cast<double>(delay < 0.0f ? 0.0f : delay),
                         0.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    if (!FindInvokable(method)) {
        Log::Error("InvokeRepeating of unregistered method '" + std::string(method) + "' on '" +
                   owner_->name + "'");
        return;
    }
    // RunDue treats a rate of 0 or below as a one-time call, so such a rate is refused here.
    if (rate <= 0.0f) {
        Log::Error("InvokeRepeating '" + std::string(method) + "' needs a rate above 0");
        return;
    }
    Scene& s = scene();
    s.invokes().Schedule(*this, method, s.preciseTime() + static_cast<double>(delay < 0.0f ? 0.0f : delay),
                         rate);
}

void Component::CancelInvoke() {
    scene().invokes().Cancel(*this);
}

void Component::CancelInvoke(std::string_view method) {
    scene().invokes().Cancel(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
    return scene().invokes().IsScheduled(*this, method);
}

void Component::StartCoroutine(Routine routine) {
    // Returning here destroys the routine along with the parameter; none of its body has run, as
    // it starts suspended.
    if (!owner_->activeInHierarchy()) {
        Log::Warning("StartCoroutine on inactive object '" + owner_->name + "' ignored");
        return;
    }
    scene().routines().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    scene().routines().StopAll(*this);
}
