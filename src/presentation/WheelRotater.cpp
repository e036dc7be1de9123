#include "presentation/WheelRotater.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

void WheelRotater::Update() {
    // Euler order z, then x, then y, about the node's own axes.
    const glm::vec3 r = glm::radians(speed);
    const glm::quat turn = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    transform().SetLocalRotation(transform().localRotation() * turn);
}
