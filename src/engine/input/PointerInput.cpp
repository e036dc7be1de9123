#include "engine/input/PointerInput.h"

#include <algorithm>

void PointerInput::SetPointer(bool down, glm::vec2 screenPx) noexcept {
    rawPosition_ = screenPx;
    if (down == rawDown_) return;
    rawDown_ = down;
    if (pendingCount_ == pending_.size()) {
        // Edges alternate, so dropping the oldest press-release pair keeps the rest consistent.
        std::move(pending_.begin() + 2, pending_.end(), pending_.begin());
        pendingCount_ -= 2;
    }
    pending_[pendingCount_++] = Edge{down, screenPx};
}

void PointerInput::BeginFixedStep() noexcept {
    pressed_ = false;
    released_ = false;
    if (pendingCount_ == 0) {
        if (held_) position_ = rawPosition_;
        return;
    }
    const Edge edge = pending_[0];
    std::move(pending_.begin() + 1, pending_.begin() + static_cast<std::ptrdiff_t>(pendingCount_),
              pending_.begin());
    --pendingCount_;
    held_ = edge.down;
    pressed_ = edge.down;
    released_ = !edge.down;
    // The last pending edge has been taken: later moves belong to this step too.
    position_ = pendingCount_ == 0 ? rawPosition_ : edge.at;
    if (edge.down) pressPosition_ = edge.at;
}

void PointerInput::Reset() noexcept {
    pendingCount_ = 0;
    rawDown_ = false;
    held_ = false;
    pressed_ = false;
    released_ = false;
}
