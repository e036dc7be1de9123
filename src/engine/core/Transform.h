#pragma once
// A node of the scene graph: local position, rotation and scale under an optional parent,
// with ordered children and a cached world matrix.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class GameObject;

class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) noexcept : owner_(owner) {}
    ~Transform() override;

    [[nodiscard]] GameObject& gameObject() const noexcept { return owner_; }

    [[nodiscard]] const glm::vec3& localPosition() const noexcept { return localPosition_; }
    [[nodiscard]] const glm::quat& localRotation() const noexcept { return localRotation_; }
    [[nodiscard]] const glm::vec3& localScale() const noexcept { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);

    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] glm::quat rotation() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    [[nodiscard]] const glm::mat4& localToWorld() const;
    // Changes whenever the world pose may have changed (a set on the node or an ancestor, a new
    // parent), so a follower can skip reading a pose that stayed put.
    [[nodiscard]] std::uint64_t poseChanges() const noexcept { return poseChanges_; }

    [[nodiscard]] glm::vec3 forward() const;  // +Z of the node in world space
    [[nodiscard]] glm::vec3 right() const;    // +X
    [[nodiscard]] glm::vec3 up() const;       // +Y
    // Turns the node so that its forward axis points at `point`. No-op when already there.
    void LookAt(const glm::vec3& point, const glm::vec3& worldUp = {0, 1, 0});

    [[nodiscard]] Transform* parent() const noexcept { return parent_; }
    // Keeps the world pose by default, like moving a node in an editor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;  // null (and a warning) when out of range
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return children_; }
    // A direct child by name, or a path of names separated by '/'. Null when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);

private:
    void MarkDirty() const noexcept;
    void Detach() noexcept;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;  // the hierarchy is the engine's own bookkeeping
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    mutable std::uint64_t poseChanges_ = 0;
};
