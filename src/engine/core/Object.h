#pragma once
// Base of everything in a scene that others may hold a handle to (objects, components,
// transforms). It owns the anchor that its handles share, so a handle to a destroyed
// object reads as empty instead of dangling.
#include <memory>

class Object {
public:
    struct Anchor {
        Object* object = nullptr;  // null once the object is gone
    };

    Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    virtual ~Object() { Expire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::shared_ptr<Anchor>& anchor() const noexcept { return anchor_; }

    // Handles read empty from here on, even before the memory is released.
    void Expire() noexcept { anchor_->object = nullptr; }

private:
    std::shared_ptr<Anchor> anchor_;
};
