#pragma once
// The marker on a customer spot: when set, the ad banner of a special customer placed on the
// spot is turned to `rot` so that it reads from the street.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class Transform;

class PosScript : public Component {
public:
    bool isApply = false;
    glm::vec3 rot{0.0f};  // Euler degrees

    // Gives `banner` the local rotation `rot` when isApply is set; otherwise leaves it alone.
    void TurnBanner(Transform& banner) const;
};

// Authored Euler angles in degrees as a rotation: about z, then x, then y.
[[nodiscard]] glm::quat EulerDegrees(const glm::vec3& degrees) noexcept;
