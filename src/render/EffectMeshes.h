#pragma once
// Markers and effects: the guide arrow (points along +z), the goal marker (stands upright, its
// tip at the node, pointing down at what it marks), the ring under a customer, sparkles,
// cash bursts, particles, the special customers' banner and the emotes (faces toward -z, the
// side a billboard turns to the camera).
#include "render/MeshData.h"

namespace EffectMeshes {

[[nodiscard]] MeshData Arrow();
[[nodiscard]] MeshData GoalMarker();
[[nodiscard]] MeshData Circle();
[[nodiscard]] MeshData Sparkles();
[[nodiscard]] MeshData CashBurst();
[[nodiscard]] MeshData Particles();
[[nodiscard]] MeshData AdBanner();
[[nodiscard]] MeshData Emote(bool happy);

}  // namespace EffectMeshes
