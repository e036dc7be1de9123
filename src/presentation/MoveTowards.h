#pragma once
// Stepping helpers shared by the ambient walkers and drivers.
#include <glm/glm.hpp>

// `from` moved towards `to` by at most `maxStep`; exactly `to` once it is within reach.
[[nodiscard]] inline glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to,
                                           float maxStep) noexcept {
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + gap / distance * maxStep;
}

// Positions this close count as the same point; world positions go through parent matrices.
[[nodiscard]] inline bool SamePoint(const glm::vec3& a, const glm::vec3& b) noexcept {
    constexpr float kTolerance = 1e-5f;
    const glm::vec3 gap = a - b;
    return glm::dot(gap, gap) < kTolerance * kTolerance;
}
