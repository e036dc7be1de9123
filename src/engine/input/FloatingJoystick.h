#pragma once
// The on-screen movement stick: it appears where the pointer goes down, its handle follows the
// pointer within `radius`, and it reads as two axes in -1..1. A direct axis feed (keyboard,
// gamepad stick, automation script) drives the same values and outranks the pointer.
//
// Values: the offset is clamped to the unit circle, then a radial dead zone applies. Inside
// it the stick reads 0; outside it the length is rescaled from the dead-zone edge, so the
// values rise continuously from 0 there to 1 at the rim and keep their direction.
#include <glm/glm.hpp>
#include <optional>

class PointerInput;

class FloatingJoystick {
public:
    struct Settings {
        float radius = 120.0f;   // handle travel in pixels [Limit: > 0]
        float deadZone = 0.15f;  // fraction of the radius that reads 0 [Limit: 0 <= d < 1]
    };

    // An out-of-range setting is a warning line and its default is used.
    FloatingJoystick();
    explicit FloatingJoystick(Settings settings);

    // Once per physics step, after PointerInput::BeginFixedStep.
    void Sample(const PointerInput& pointer);

    // Axis space: +H right, +V up. Longer than 1 is clamped; NaN or infinity is a warning and ignored.
    void SetAxisOverride(glm::vec2 axis);
    void ClearAxisOverride() noexcept { override_.reset(); }
    [[nodiscard]] bool hasAxisOverride() const noexcept { return override_.has_value(); }

    [[nodiscard]] float Horizontal() const noexcept { return axis().x; }
    [[nodiscard]] float Vertical() const noexcept { return axis().y; }
    [[nodiscard]] glm::vec2 axis() const noexcept;  // dead zone applied, length <= 1

    // For drawing, in screen pixels (y down). Hidden while neither pointer nor feed drives it.
    [[nodiscard]] bool visible() const noexcept { return pointerHeld_ || override_.has_value(); }
    [[nodiscard]] glm::vec2 centre() const noexcept { return centre_; }
    [[nodiscard]] glm::vec2 handle() const noexcept;
    [[nodiscard]] const Settings& settings() const noexcept { return settings_; }

private:
    // The undeadened stick in axis space, length <= 1.
    [[nodiscard]] glm::vec2 rawAxis() const noexcept;

    Settings settings_;
    std::optional<glm::vec2> override_;
    bool pointerHeld_ = false;
    glm::vec2 centre_{0.0f};
    glm::vec2 pointerOffset_{0.0f};  // pointer minus centre, pixels, y down
};
