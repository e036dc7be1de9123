/*
 * Converts authored degrees to radians and composes three axis turns, where the rightmost factor
 * acts first, so their order decides the result.
 */
#include "delivery/PosScript.h"

#include "engine/core/Transform.h"

void PosScript::TurnBanner(Transform& banner) const {
    if (isApply) banner.SetLocalRotation(EulerDegrees(rot));
}

glm::quat EulerDegrees(const glm::vec3& degrees) noexcept {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
