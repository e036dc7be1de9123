#pragma once
// The instances of one mesh gathered for a frame: one instanced draw per list.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "render/MeshCatalog.h"

// What the GPU gets per object; laid out as the vertex shader reads it.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};      // materials[0] (alpha used by see-through objects)
    glm::vec4 secondary{1.0f};  // rgb: materials[1]; a: a stable per-object number in 0..1
};

struct SceneBatch {
    std::string mesh;
    MeshTraits traits;
    std::vector<InstanceData> opaque;
    std::vector<InstanceData> transparent;  // back to front
    std::vector<InstanceData> outlined;     // drawn again as an outline hull
    std::vector<InstanceData> casters;      // into the shadow map
    float farthest = 0.0f;                  // depth of the farthest see-through instance

    void Clear() noexcept {
        opaque.clear();
        transparent.clear();
        outlined.clear();
        casters.clear();
        farthest = 0.0f;
    }
    [[nodiscard]] bool empty() const noexcept { return opaque.empty() && transparent.empty(); }
};
