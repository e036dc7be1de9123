#pragma once
// A weak handle to a scene object or component: reads as empty once the target is destroyed.
// Components keep these, never raw pointers, to anything outside themselves.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    Ref(T* target) : anchor_(target ? target->anchor() : nullptr) {}  // NOLINT
    Ref(T& target) : anchor_(target.anchor()) {}                      // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    [[nodiscard]] T* get() const noexcept {
        Object* target = anchor_ ? anchor_->object : nullptr;
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    void reset() noexcept { anchor_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }

private:
    std::shared_ptr<Object::Anchor> anchor_;
};
