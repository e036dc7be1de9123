#pragma once
// The six planes of a camera's view volume, for leaving out what lies wholly outside it.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class ViewFrustum {
public:
    // The volume that `worldToClip` maps into the clip cube (GL's -w..w on every axis).
    [[nodiscard]] static ViewFrustum Of(const glm::mat4& worldToClip) noexcept;
    // False only when the sphere lies wholly outside one of the planes.
    [[nodiscard]] bool Sees(const glm::vec3& center, float radius) const noexcept;
    // The same for a mesh's sphere (`center`, `radius` in its own space) placed by `model`.
    [[nodiscard]] bool SeesPlaced(const glm::mat4& model, const glm::vec3& center,
                                  float radius) const noexcept;
    // How much `model` stretches a mesh's sphere at most: the longest of its three axes.
    [[nodiscard]] static float LargestScale(const glm::mat4& model) noexcept;

private:
    std::array<glm::vec4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0, xyz unit
};
