#pragma once
// People built from boxes and ellipsoids: the courier, customers, staff and pedestrians, standing
// or seated on a vehicle. They face +z, stand on y = 0 and are about 1.75 m tall.
#include <glm/vec3.hpp>

#include "render/MeshBuilder.h"
#include "render/MeshData.h"

namespace FigureMeshes {

struct Look {
    glm::vec3 shirt{1.0f};
    MeshSlot shirtSlot = MeshSlot::Primary;
    glm::vec3 skin{0.96f, 0.78f, 0.62f};
    MeshSlot skinSlot = MeshSlot::Fixed;
    glm::vec3 legs{0.2f, 0.24f, 0.4f};
    MeshSlot legsSlot = MeshSlot::Fixed;
    glm::vec3 hair{0.25f, 0.16f, 0.1f};
    bool cap = false;  // a cap in the shirt's colour instead of hair
};

// `feet` is where a standing figure stands; a seated one sits with its hips at `hip` and holds
// a handlebar whose middle is `grip`.
void Standing(MeshBuilder& b, const Look& look, const glm::vec3& feet = glm::vec3(0.0f));
void Seated(MeshBuilder& b, const Look& look, const glm::vec3& hip, const glm::vec3& grip);

[[nodiscard]] MeshData Customer();
[[nodiscard]] MeshData Staff();
[[nodiscard]] MeshData Pedestrian();
[[nodiscard]] MeshData Bag();

}  // namespace FigureMeshes
