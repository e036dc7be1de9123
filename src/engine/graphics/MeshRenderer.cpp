/*
 * Treats the front of the material list as the main material, with a shared default when empty.
 */
#include "engine/graphics/MeshRenderer.h"

const Material& MeshRenderer::material() const noexcept {
    static const Material kNone{};
    return materials.empty() ? kNone : materials.front();
}

// Replaces the first entry only; further materials stay.
void MeshRenderer::SetMaterial(const Material& m) {
    if (materials.empty()) {
        materials.push_back(m);
    } else {
        materials.front() = m;
    }
}
