#pragma once
// Every mesh the renderer builds in code, by the name a MeshRenderer gives, with how each is
// drawn: its colours when the renderer has no materials, whether it turns to the camera or
// spins, whether it casts a shadow. Unknown names get the plain cube.
#include <glm/vec4.hpp>
#include <span>
#include <string_view>

#include "render/MeshData.h"

struct MeshTraits {
    glm::vec4 defaultColor{1.0f};      // stands in for materials[0] when there are none
    glm::vec4 defaultSecondary{1.0f};  // stands in for materials[1] when there are none at all
    bool billboard = false;            // drawn turned to the camera (its -z toward the eye)
    bool spins = false;                // turns slowly about its y axis
    bool hovers = false;               // bobs up and down a little
    bool castsShadow = true;
    bool road = false;      // its instances tell the shader where junctions are
    bool underlay = false;  // everything else stands on it: drawn after the rest, where it shows
};

class MeshCatalog {
public:
    // Every known name, in a fixed order.
    [[nodiscard]] static std::span<const std::string_view> Names() noexcept;
    [[nodiscard]] static bool Knows(std::string_view name) noexcept;
    // Built afresh at each call; the cube for an unknown name.
    [[nodiscard]] static MeshData Build(std::string_view name);
    [[nodiscard]] static MeshTraits Traits(std::string_view name) noexcept;
};
