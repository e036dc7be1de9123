#pragma once
// Base of every game and engine component: the lifecycle hooks the engine calls, delayed calls
// by registered name, and staged routines. Hooks are protected; only the Scene calls them.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *owner_; }
    [[nodiscard]] Transform& transform() const noexcept;
    [[nodiscard]] Scene& scene() const noexcept;

    // A disabled component gets no Update; its delayed calls and routines keep running.
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    // Active and enabled, as the engine sees it this moment.
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;

    // Delayed calls. A name must be registered once with Invokable before it is invoked; an
    // unknown name is an error line and nothing is scheduled.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);  // rate [Limit: > 0]
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    [[nodiscard]] bool IsInvoking(std::string_view method) const;

    // Runs the routine to its first wait now; it then resumes as its waits come due.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    [[nodiscard]] int executionOrder() const noexcept { return executionOrder_; }

protected:
    template <class C>
    void Invokable(std::string name, void (C::*method)()) {
        RegisterInvokable(std::move(name), [this, method] { (static_cast<C*>(this)->*method)(); });
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame passes' own do nothing and say so: the scene passes over such a component from
    // then on, rather than calling nothing on every one of the scene's components every frame.
    // So an override never calls these: that would mark its own pass idle.
    virtual void FixedUpdate() { idle_.fixedUpdate = true; }
    virtual void Update() { idle_.update = true; }
    virtual void LateUpdate() { idle_.lateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Called by the physics facility and the app; public so engine facilities outside the core
    // can deliver them, but game code never calls them itself.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class InvokeScheduler;
    void RegisterInvokable(std::string name, std::function<void()> call);
    [[nodiscard]] const std::function<void()>* FindInvokable(std::string_view name) const;

    GameObject* owner_ = nullptr;  // set by GameObject; the component never outlives it
    std::unordered_map<std::string, std::function<void()>> invokables_;
    long long sequence_ = 0;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroyed_ = false;
    struct IdlePasses {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };
    IdlePasses idle_;  // the passes this kind of component has none of its own for
};
