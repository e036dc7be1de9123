#pragma once
// The little motion the renderer adds on top of a node's pose, from its animator's state (a bob
// while running, a hop when cheering) and its mesh's traits (spinning sparkles, hovering
// arrows). Purely visual: the scene's transforms are never touched.
#include <glm/mat4x4.hpp>
#include <string_view>

#include "render/MeshCatalog.h"

namespace PoseAnimation {

// Local offset for an animator in `state` for `stateTime` seconds; identity for other states.
[[nodiscard]] glm::mat4 ForState(std::string_view state, float stateTime) noexcept;
// Local offset from the mesh's traits at scene time `time`; `phase` staggers look-alike objects.
[[nodiscard]] glm::mat4 ForTraits(const MeshTraits& traits, float time, float phase) noexcept;

}  // namespace PoseAnimation
