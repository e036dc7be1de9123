#pragma once
// A scene object: name, tag, layer, active flag, a Transform and its components. Objects are
// created and destroyed only through their Scene.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Scene;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // [Limit: 0..31]

    GameObject(Scene& scene, std::string objectName);
    ~GameObject() override;

    [[nodiscard]] Scene& scene() const noexcept { return scene_; }
    [[nodiscard]] Transform& transform() noexcept { return transform_; }
    [[nodiscard]] const Transform& transform() const noexcept { return transform_; }

    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    // Activation runs Awake (once) and OnEnable of the subtree's components; deactivation runs
    // OnDisable and stops their routines. Delayed calls keep running either way.
    void SetActive(bool active);
    [[nodiscard]] bool CompareTag(std::string_view t) const noexcept { return tag == t; }
    [[nodiscard]] bool isDestroyed() const noexcept { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (requires { T::kExecutionOrder; }) component->executionOrder_ = T::kExecutionOrder;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const noexcept {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed_) return found;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // The same into a caller-owned buffer (cleared first), for per-frame callers.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        ForEachComponent<T>([&out](T& found) { out.push_back(&found); });
    }
    // Calls `visit` with each of them in turn, without a list: for per-frame callers.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed_) visit(*found);
        }
    }

    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) noexcept {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* found : GetComponents<T>()) out.push_back(found);
        for (Transform* child : transform_.children()) {
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept {
        return components_;
    }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    // Recomputes the cached hierarchy flag below this object and runs the hooks that changed.
    void RefreshActivation();

    Scene& scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};
