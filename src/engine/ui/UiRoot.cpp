#include "engine/ui/UiRoot.h"

#include <glm/vec4.hpp>

std::optional<glm::vec2> UiRoot::WorldToScreen(const glm::vec3& world) const noexcept {
    const glm::vec4 clip = worldToClip * glm::vec4(world, 1.0f);
    // At or behind the eye the perspective divide flips or explodes; such points are not drawn.
    constexpr float kNearestW = 1e-6f;
    if (clip.w <= kNearestW) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec2((ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y);
}
