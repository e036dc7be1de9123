/*
 * Keeps an object's cached hierarchy flag in step with its own switch and its parent's, telling
 * the scene of changes from the top down, and hands new components to the scene.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    // Expires every component before the first is freed, so a component's destructor that follows
    // a Ref to a sibling finds it empty.
    for (auto& c : components_) c->Expire();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::OnParentChanged() {
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    const Transform* parent = transform_.parent();
    // Reads only the parent's cached flag, so a parent must be refreshed before its children.
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        // Stored first, so code the scene runs in response reads the new state.
        activeInHierarchy_ = now;
        if (now) {
            scene_.Activate(*this);
        } else {
            scene_.Deactivate(*this);
        }
    }
    // A hook above may have re-parented or destroyed children: walk a copy, on the stack when
    // it fits, so that switching an object on or off in play does not allocate.
    const std::vector<Transform*>& live = transform_.children();
    constexpr std::size_t kOnStack = 32;
    if (live.size() <= kOnStack) {
        std::array<Transform*, kOnStack> copy{};
        const std::size_t count = live.size();
        std::copy(live.begin(), live.end(), copy.begin());
        for (std::size_t i = 0; i < count; ++i) copy[i]->gameObject().RefreshActivation();
        return;
    }
    const std::vector<Transform*> children = live;
    for (Transform* child : children) child->gameObject().RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before Register, so the scene can reach the object through the component.
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    scene_.Register(c);
}
