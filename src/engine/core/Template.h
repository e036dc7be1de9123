#pragma once
// An object template: a named builder plus one built, inactive prototype that code may read
// (say, the food a customer template wants) without instantiating it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

class GameObject;

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] const Builder& builder() const noexcept { return builder_; }
    // The prototype, never awake and never active; empty before the scene built it.
    [[nodiscard]] GameObject* prototype() const noexcept { return prototype_.get(); }

private:
    friend class Scene;
    std::string name_;
    Builder builder_;
    Ref<GameObject> prototype_;
};

using TemplateRef = std::shared_ptr<const Template>;
