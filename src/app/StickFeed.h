#pragma once
// Turns the direction keys (WASD or arrows) and a gamepad's left stick into the joystick's axis
// feed. Keys win over the stick; opposite keys cancel; a diagonal is no faster than a straight
// line. Empty while neither is in use, so the pointer and the joystick can rest.
#include <glm/vec2.hpp>
#include <optional>

struct DirectionKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

namespace StickFeed {
// `stick` in axis space (+V up), each -1..1; it counts as in use once it leaves `deadZone`.
[[nodiscard]] std::optional<glm::vec2> Axis(DirectionKeys keys, glm::vec2 stick, float deadZone) noexcept;
}  // namespace StickFeed
