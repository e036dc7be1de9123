#pragma once
// What a renderer needs to draw a surface: plain data that game code may swap, e.g. a box's
// food label or a building's see-through look.
#include <glm/glm.hpp>
#include <string>

struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    bool transparent = false;
};
