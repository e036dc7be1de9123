/*
 * Takes the six planes of a view volume from its matrix and tests bounding spheres against them.
 */
#include "render/ViewFrustum.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

ViewFrustum ViewFrustum::Of(const glm::mat4& worldToClip) noexcept {
    const glm::mat4 rows = glm::transpose(worldToClip);  // rows[i] is the matrix's row i
    ViewFrustum f;
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 are the two planes of an
        // axis.
        f.planes_[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
        f.planes_[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
    for (glm::vec4& p : f.planes_) {
        // With unit normals the plane equation gives a distance, which Sees can compare with a
        // radius.
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
    return f;
}

bool ViewFrustum::Sees(const glm::vec3& center, float radius) const noexcept {
    return std::all_of(planes_.begin(), planes_.end(),
                       [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), center) + p.w >= -radius; });
}

bool ViewFrustum::SeesPlaced(const glm::mat4& model, const glm::vec3& center, float radius) const noexcept {
    // The largest scale keeps the sphere big enough under uneven scaling.
    return Sees(glm::vec3(model * glm::vec4(center, 1.0f)), radius * LargestScale(model));
}

float ViewFrustum::LargestScale(const glm::mat4& model) noexcept {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}
