#pragma once
// The one scene of the game: owns its objects, their components, the clock, delayed calls,
// routines and tweens, and runs the lifecycle steps that FrameLoop calls in frame order.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Template.h"
#include "engine/core/TweenManager.h"

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects. Created active, at the end of `parent`'s children (or as a root).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Removed at the end of the frame, or once `delay` game seconds have passed.
    void Destroy(GameObject& object, float delay = 0.0f);
    // The first active object with that name, or null.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const noexcept {
        return objects_;
    }

    // Every component of kind T whose object is active and that is enabled, in execution order.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        FindObjectsOfType(out);
        return out;
    }
    // The same into a caller-owned buffer (cleared first), for per-frame callers. The components
    // of each kind asked for are kept between calls until the list of components changes, so a
    // per-frame question does not test every component's kind again.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        for (const KindMember& m : KindOf<T>()) {
            if (m.component->isActiveAndEnabled()) out.push_back(static_cast<T*>(m.found));
        }
        if (!added_.empty()) {
            for (Component* c : added_) {
                if (auto* found = dynamic_cast<T*>(c); found && c->isActiveAndEnabled()) out.push_back(found);
            }
            // Before is a total order (sequences are unique): no stable sort, and no buffer, needed.
            std::sort(out.begin(), out.end(), [](T* a, T* b) { return Before(a, b); });
        }
    }

    // The first of them in execution order, or null; finds it without a list.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const {
        T* first = nullptr;
        for (const KindMember& m : KindOf<T>()) {
            if (m.component->isActiveAndEnabled()) {
                first = static_cast<T*>(m.found);
                break;
            }
        }
        for (Component* c : added_) {
            auto* found = dynamic_cast<T*>(c);
            if (found && c->isActiveAndEnabled() && (!first || Before(found, first))) first = found;
        }
        return first;
    }

    // Execution order, then scene order: the order of every lifecycle pass.
    static bool Before(const Component* a, const Component* b) noexcept;

    // Templates. The prototype is built at once under a hidden inactive root.
    TemplateRef CreateTemplate(std::string name, Template::Builder builder);
    // Builds a copy under `parent`; its components wake (Awake, OnEnable) before this returns.
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    void RegisterResource(std::string path, TemplateRef source);
    // The template registered under `path`, or null with a warning.
    [[nodiscard]] TemplateRef LoadResource(std::string_view path) const;

    // While loading, new components do not wake; EndLoad wakes every active one, all Awake
    // calls in execution order and then scene order, before any Start.
    void BeginLoad() noexcept { ++loadDepth_; }
    void EndLoad();

    // Outside services the app provides (preferences, input, audio ...), by type.
    template <class T>
    void Provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    [[nodiscard]] T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : std::any_cast<T*>(it->second);
    }

    // Clock.
    [[nodiscard]] float time() const noexcept { return static_cast<float>(time_); }
    [[nodiscard]] double preciseTime() const noexcept { return time_; }
    // The frame step; inside FixedUpdate, the fixed step.
    [[nodiscard]] float deltaTime() const noexcept { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    [[nodiscard]] float fixedDeltaTime() const noexcept { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) noexcept { fixedDeltaTime_ = seconds; }
    [[nodiscard]] long long frameCount() const noexcept { return frame_; }

    [[nodiscard]] InvokeScheduler& invokes() noexcept { return invokes_; }
    [[nodiscard]] RoutineScheduler& routines() noexcept { return routines_; }
    [[nodiscard]] TweenManager& tweens() noexcept { return tweens_; }
    [[nodiscard]] Random& random() noexcept { return random_; }

    // A lookup's answer kept between frames by the component kind that made it (the main camera),
    // so a per-frame question does not scan every component. The scene never reads it.
    struct KeptLookup {
        bool known = false;
        Ref<Component> found;
    };
    [[nodiscard]] KeptLookup& keptMainCamera() const noexcept { return mainCamera_; }

    // Frame steps, in the order FrameLoop runs them.
    void BeginFrame(float dt);
    void RunFixedUpdate();
    void RunStarts();
    void RunUpdates();
    void RunDelayedAndRoutines();
    void RunTweensAndLateUpdate();
    void FlushDestroyed();
    void RunEndOfFrame();

    void BroadcastPause(bool paused);
    void BroadcastQuit();

private:
    friend class GameObject;
    friend class Component;
    void Register(Component& component);
    void Wake(Component& component);  // Awake once, then OnEnable if enabled
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void SetComponentEnabled(Component& component, bool enabled);
    void MergeAdded();
    void DestroyNow(GameObject& object);

    // One component of a kind: itself, and itself as that kind (a T*, as void*).
    struct KindMember {
        Component* component;
        void* found;
    };
    struct Kind {
        long long version = -1;  // of components_ when listed
        std::vector<KindMember> members;
    };
    // The members of components_ that are a T, in its order, listed again when it has changed.
    template <class T>
    [[nodiscard]] const std::vector<KindMember>& KindOf() const {
        Kind& kind = kinds_[std::type_index(typeid(T))];
        if (kind.version == componentsVersion_) return kind.members;
        kind.members.clear();
        for (Component* c : components_) {
            if (auto* found = dynamic_cast<T*>(c)) kind.members.push_back({c, static_cast<void*>(found)});
        }
        kind.version = componentsVersion_;
        return kind.members;
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // live components, sorted by (execution order, sequence)
    long long componentsVersion_ = 0;     // counts the changes of components_
    mutable std::unordered_map<std::type_index, Kind> kinds_;
    std::vector<Component*> added_;  // joined into components_ between passes
    std::vector<Component*> pendingWake_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> starting_;  // RunStarts' batch, kept so a frame reuses its capacity
    std::vector<Component*> scratch_;
    std::vector<Ref<GameObject>> toDestroy_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    std::unordered_map<std::string, TemplateRef> resources_;
    std::unordered_map<std::type_index, std::any> services_;
    Ref<GameObject> templateRoot_;

    InvokeScheduler invokes_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    Random random_;
    mutable KeptLookup mainCamera_;

    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    long long frame_ = 0;
    long long nextSequence_ = 0;
    int loadDepth_ = 0;
    bool inFixedStep_ = false;
};
