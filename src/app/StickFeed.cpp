#include "app/StickFeed.h"

#include <glm/geometric.hpp>

namespace StickFeed {

std::optional<glm::vec2> Axis(DirectionKeys keys, glm::vec2 stick, float deadZone) noexcept {
    if (keys.up || keys.down || keys.left || keys.right) {
        const glm::vec2 axis{(keys.right ? 1.0f : 0.0f) - (keys.left ? 1.0f : 0.0f),
                             (keys.up ? 1.0f : 0.0f) - (keys.down ? 1.0f : 0.0f)};
        const float length = glm::length(axis);
        // A held key holds the courier even when its opposite cancels it out.
        return length > 0.0f ? axis / length : axis;
    }
    if (glm::length(stick) > deadZone) return stick;
    return std::nullopt;
}

}  // namespace StickFeed
