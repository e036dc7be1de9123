#pragma once
// A spinning wheel: turns its node by a fixed amount every frame, whatever the frame's length.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class WheelRotater : public Component {
public:
    glm::vec3 speed{0.0f};  // degrees per frame about the local x, y and z axes

protected:
    void Update() override;
};
