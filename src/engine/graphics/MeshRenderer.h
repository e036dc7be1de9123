#pragma once
// What an object looks like: a mesh the renderer knows by name (built in code) and its list of
// materials. Game code swaps materials (a box's food label, a see-through building); the
// renderer only reads.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Material.h"

class MeshRenderer : public Component {
public:
    std::string mesh;  // e.g. "box", "customer", "building"; empty draws nothing
    std::vector<Material> materials;
    bool outline = false;  // the outline effect boxes carry
    bool castShadows = true;

    // The first material, or a default one for a renderer without materials.
    [[nodiscard]] const Material& material() const noexcept;
    void SetMaterial(const Material& m);
};
