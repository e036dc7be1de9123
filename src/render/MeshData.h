#pragma once
// A mesh as the renderer builds it in code: flat-shaded triangles whose vertices carry their own
// colour and the material slot that tints them.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

// Which colour a vertex takes: its own, or its own times one of the object's materials.
enum class MeshSlot : std::uint8_t {
    Fixed = 0,      // own colour only (windows, tyres, faces)
    Primary = 1,    // times materials[0]
    Secondary = 2,  // times materials[1] (materials[0] when there is only one)
    Windows = 3,    // Primary, with a window grid drawn in world units on the walls
    Road = 4,       // Primary, with kerbs and a dashed centre line along the longer side
    Stripes = 5,    // Primary, with diagonal warning stripes in world units
    Crowd = 6,      // own colour times a palette colour picked per object (shirts of a crowd)
};

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 color{1.0f};
    float slot = 0.0f;                       // a MeshSlot, as the shader reads it
    glm::vec3 hullNormal{0.0f, 1.0f, 0.0f};  // averaged over coincident corners, for outlines
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    [[nodiscard]] bool empty() const noexcept { return indices.empty(); }
};
