/*
 * Keeps a tree of local poses and works out world poses from it on demand. Setters store local
 * values and mark the subtree dirty; localToWorld then rebuilds a matrix only when it is read.
 * World setters convert into the parent's space and go through the local ones. SetParent and
 * Detach keep parent_ and the parent's children_ in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Unlinks in both directions, so neither the parent nor the children keep a pointer to freed
// memory.
Transform::~Transform() {
    Detach();
    for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    localRotation_ = glm::normalize(r);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

// Scale applies first, then rotation, then translation. With a parent at (10, 0, 0) scaled by 2, a
// local position of (1, 0, 0) ends at (12, 0, 0).
const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// The inverse of the example in localToWorld: under that parent, world (14, 0, 0) is stored as
// local (2, 0, 0).
void Transform::SetPosition(const glm::vec3& world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(world, 1.0f)));
}

// World is parent times local, so local is the parent's inverse times world, in that order.
void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::LookAt(const glm::vec3& point, const glm::vec3& worldUp) {
    glm::vec3 dir = point - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 upAxis = worldUp;
    // An up axis within about 0.8 degrees of the view line cannot fix the roll, so Z stands in, as
    // when looking straight up with up (0, 1, 0).
    if (std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f) upAxis = glm::vec3(0, 0, 1);
    // quatLookAtLH makes +Z face the direction, matching forward().
    SetRotation(glm::quatLookAtLH(dir, upAxis));
}

// A cycle would make the recursion in localToWorld and MarkDirty endless, hence the refusal. The
// world pose is read before Detach, while the old parent still counts. Scale is not adjusted, so
// world size may change even when the pose stays.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Warning("SetParent refused: '" + owner_.name + "' cannot become a child of its own descendant");
        return;
    }
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    Detach();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    MarkDirty();
    owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Warning("GetChild(" + std::to_string(index) + ") out of range on '" + owner_.name + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Backtracks among children of the same name: for "A/B", a first "A" without a "B" does not end
// the search.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const noexcept {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index is the final place, clamped after removal: in [A, B, C], moving A to 5 clamps to 2 and
// gives [B, C, A].
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Goes down even through transforms already dirty, so poseChanges_ counts each change for every
// descendant.
void Transform::MarkDirty() const noexcept {
    dirty_ = true;
    ++poseChanges_;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::Detach() noexcept {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}
