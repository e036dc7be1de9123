/*
 * Turns a pointer drag into a movement axis of length 0 to 1. Sample() stores the press centre and
 * the drag offset; the getters derive everything from that state, with an override taking
 * precedence over the pointer.
 */
#include "engine/input/FloatingJoystick.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/PointerInput.h"

namespace {

glm::vec2 ClampToUnit(glm::vec2 v) noexcept {
    const float length = glm::length(v);
    // Short vectors pass unchanged, so zero is never divided by its length.
    return length > 1.0f ? v / length : v;
}

}  // namespace

FloatingJoystick::FloatingJoystick() : FloatingJoystick(Settings{}) {}

FloatingJoystick::FloatingJoystick(Settings settings) : settings_(settings) {
    const Settings defaults;
    // Written as a negated comparison so that NaN also fails and falls back to the default.
    if (!(settings_.radius > 0.0f) || !std::isfinite(settings_.radius)) {
        Log::Warning("FloatingJoystick: radius " + std::to_string(settings_.radius) + " must be > 0, using " +
                     std::to_string(defaults.radius));
        settings_.radius = defaults.radius;
    }
    if (!(settings_.deadZone >= 0.0f && settings_.deadZone < 1.0f)) {
        Log::Warning("FloatingJoystick: dead zone " + std::to_string(settings_.deadZone) +
                     " must be in 0..1, using " + std::to_string(defaults.deadZone));
        settings_.deadZone = defaults.deadZone;
    }
}

void FloatingJoystick::Sample(const PointerInput& pointer) {
    // A release and new press within one step leave held() true throughout; pressedThisStep()
    // still recentres the stick.
    if (pointer.held() && (!pointerHeld_ || pointer.pressedThisStep())) centre_ = pointer.pressPosition();
    pointerHeld_ = pointer.held();
    pointerOffset_ = pointerHeld_ ? pointer.position() - centre_ : glm::vec2(0.0f);
}

void FloatingJoystick::SetAxisOverride(glm::vec2 axis) {
    if (!std::isfinite(axis.x) || !std::isfinite(axis.y)) {
        Log::Warning("FloatingJoystick: axis override not finite, ignored");
        return;
    }
    override_ = ClampToUnit(axis);
}

glm::vec2 FloatingJoystick::rawAxis() const noexcept {
    if (override_) return *override_;
    if (!pointerHeld_) return glm::vec2(0.0f);
    // Screen y grows downwards; the axis's V grows upwards.
    return ClampToUnit(glm::vec2(pointerOffset_.x, -pointerOffset_.y) / settings_.radius);
}

glm::vec2 FloatingJoystick::axis() const noexcept {
    const glm::vec2 raw = rawAxis();
    const float length = glm::length(raw);
    const float dz = settings_.deadZone;
    if (length <= dz) return glm::vec2(0.0f);
    // Rescales so that output starts from 0 at the dead zone's edge: with dead zone 0.2, length
    // 0.6 gives 0.5 and 1 stays 1.
    return raw / length * ((length - dz) / (1.0f - dz));
}

glm::vec2 FloatingJoystick::handle() const noexcept {
    const glm::vec2 raw = rawAxis();
    // Flips y back to screen direction; the clamped axis keeps the handle within the radius.
    return centre_ + glm::vec2(raw.x, -raw.y) * settings_.radius;
}
