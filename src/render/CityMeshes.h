#pragma once
// The pieces of the city. Those the city builder scales to their size (ground, roads, buildings,
// restaurants, fences, gates, barriers, trees, pickup areas) are unit boxes around the origin;
// the unlock pad is 3 m square. Patterns that must not stretch (windows, road markings,
// stripes) are drawn by the shader in world units instead of being modelled.
#include "render/MeshData.h"

namespace CityMeshes {

[[nodiscard]] MeshData Ground();
[[nodiscard]] MeshData Road();
[[nodiscard]] MeshData Building();
[[nodiscard]] MeshData Restaurant();  // the sign, awning and roof in the food's colour
[[nodiscard]] MeshData PickupArea();
[[nodiscard]] MeshData Fence();
[[nodiscard]] MeshData Gate();
[[nodiscard]] MeshData Barrier();
[[nodiscard]] MeshData Pad();
[[nodiscard]] MeshData Tree();
// A street bin in the material's colour on a marked ring, in metres (not scaled): the ring is
// the 1.4 m square the courier walks into.
[[nodiscard]] MeshData FoodBin();
[[nodiscard]] MeshData Cube();     // plain, for names the renderer does not know
[[nodiscard]] MeshData FoodBox();  // cardboard with a label band in the second material

}  // namespace CityMeshes
