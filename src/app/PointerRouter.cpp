/*
 * Gives each press to one owner, the UI or the game's pointer, and lets a direct axis override the
 * joystick meanwhile. Down picks the owner and records the source, Move and Up follow that choice,
 * and Up leaves a Lift behind for a later Down to compare with. While the direct axis is active,
 * presses are still tracked here but not forwarded to the game's pointer, which lets SetDirect
 * hand over to a held finger when the axis ends.
 */
#include "app/PointerRouter.h"

#include <glm/geometric.hpp>

#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UiEventSystem.h"

namespace {
// A touch's echo as a mouse press (or the other way round) comes within a few frames, at the
// touched point give or take rounding.
constexpr std::uint32_t kEchoMs = 500;
constexpr float kEchoPx = 24.0f;
}  // namespace

PointerRouter::PointerRouter(PointerInput& pointer, FloatingJoystick& joystick, UiEventSystem* ui) noexcept
    : pointer_(pointer), joystick_(joystick), ui_(ui) {}

void PointerRouter::Down(glm::vec2 px, PointerSource source, std::uint32_t ms) {
    if (echo_ == source) return;
    // A press from the other source during a held one marks that source, so its moves are dropped
    // as well until its own Up clears the mark.
    if (owner_ != Owner::None) {
        if (source != source_) echo_ = source;
        return;
    }
    if (IsEcho(px, source, ms)) {
        echo_ = source;
        return;
    }
    last_ = px;
    source_ = source;
    if (ui_ && ui_->PointerDown(px)) {
        owner_ = Owner::Ui;
        return;
    }
    owner_ = Owner::Game;
    if (!direct_) pointer_.SetPointer(true, px);
}

void PointerRouter::Move(glm::vec2 px, PointerSource source) {
    if (echo_ == source || (owner_ != Owner::None && source != source_)) return;
    last_ = px;
    if (owner_ == Owner::Game && !direct_) pointer_.SetPointer(true, px);
    if (owner_ == Owner::Ui && ui_) ui_->PointerMove(px);
}

void PointerRouter::Wheel(float notches) {
    if (ui_) (void)ui_->Wheel(last_, notches);
}

void PointerRouter::Up(glm::vec2 px, PointerSource source, std::uint32_t ms) {
    if (echo_ == source) {
        echo_.reset();
        return;
    }
    if (owner_ != Owner::None && source != source_) return;
    last_ = px;
    const Owner owner = owner_;
    owner_ = Owner::None;
    // A stray release without an owner must not count, or it could make the next real tap look
    // like an echo.
    if (owner != Owner::None) lastLift_ = Lift{source, px, ms};
    if (owner == Owner::Ui && ui_) {
        ui_->PointerUp(px);
    } else if (owner == Owner::Game && !direct_) {
        pointer_.SetPointer(false, px);
    }
}

bool PointerRouter::IsEcho(glm::vec2 px, PointerSource source, std::uint32_t ms) const noexcept {
    if (!lastLift_ || lastLift_->source == source) return false;
    // Unsigned: a clock that wrapped still gives the small difference.
    const std::uint32_t since = ms - lastLift_->ms;
    // After a touch lifts at 1000 ms, a mouse press 10 px away is dropped at 1500 ms but accepted
    // at 1501 ms.
    return since <= kEchoMs && glm::distance(px, lastLift_->at) <= kEchoPx;
}

void PointerRouter::SetDirect(std::optional<glm::vec2> axis) {
    if (axis) {
        joystick_.SetAxisOverride(*axis);
        // If the game already holds a press, its pointer is down and stays where it is.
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
    echo_.reset();
    if (owner_ == Owner::None && !direct_) return;
    if (direct_) joystick_.ClearAxisOverride();
    if (owner_ == Owner::Game || direct_) pointer_.Reset();
    owner_ = Owner::None;
    direct_ = false;
}
