#include "app/PointerRouter.h"

#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UiEventSystem.h"

PointerRouter::PointerRouter(PointerInput& pointer, FloatingJoystick& joystick, UiEventSystem* ui) noexcept
    : pointer_(pointer), joystick_(joystick), ui_(ui) {}

void PointerRouter::Down(glm::vec2 px) {
    if (owner_ != Owner::None) return;
    last_ = px;
    if (ui_ && ui_->PointerDown(px)) {
        owner_ = Owner::Ui;
        return;
    }
    owner_ = Owner::Game;
    if (!direct_) pointer_.SetPointer(true, px);
}

void PointerRouter::Move(glm::vec2 px) {
    last_ = px;
    if (owner_ == Owner::Game && !direct_) pointer_.SetPointer(true, px);
}

void PointerRouter::Up(glm::vec2 px) {
    last_ = px;
    const Owner owner = owner_;
    owner_ = Owner::None;
    if (owner == Owner::Ui && ui_) {
        ui_->PointerUp(px);
    } else if (owner == Owner::Game && !direct_) {
        pointer_.SetPointer(false, px);
    }
}

void PointerRouter::SetDirect(std::optional<glm::vec2> axis) {
    if (axis) {
        joystick_.SetAxisOverride(*axis);
        if (!direct_ && owner_ != Owner::Game) pointer_.SetPointer(true, rest_);
        direct_ = true;
        return;
    }
    if (!direct_) return;
    direct_ = false;
    joystick_.ClearAxisOverride();
    if (owner_ == Owner::Game) {
        // The finger still down takes over as a fresh press, so the stick centres under it.
        pointer_.SetPointer(false, last_);
        pointer_.SetPointer(true, last_);
    } else {
        pointer_.SetPointer(false, rest_);
    }
}

void PointerRouter::Release() noexcept {
    if (owner_ == Owner::None && !direct_) return;
    if (direct_) joystick_.ClearAxisOverride();
    if (owner_ == Owner::Game || direct_) pointer_.Reset();
    owner_ = Owner::None;
    direct_ = false;
}
