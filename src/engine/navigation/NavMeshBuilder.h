#pragma once
// Runs the voxel build over a NavMeshInput and packs the walkable polygons as one navigation
// tile (an opaque byte blob that NavMeshCore loads). Internal to engine/navigation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshInput.h"

// False with a reason in `error` (may be null) on bad input or a failed build; `outTile` is
// then empty. Expects input that passed ValidateNavMeshInput.
[[nodiscard]] bool BuildNavMeshTile(const NavMeshInput& input, std::vector<std::uint8_t>& outTile,
                                    std::string* error);
