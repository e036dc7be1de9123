#pragma once
// The courier's bodies (on foot and on each vehicle, rider included), the bicycles standing in
// the streets, the ambient car and the spinning wheel. Vehicles face +z and stand on y = 0.
#include "render/MeshData.h"

namespace CourierMeshes {

[[nodiscard]] MeshData OnFoot();
[[nodiscard]] MeshData Skateboard();
[[nodiscard]] MeshData Motorcycle();
[[nodiscard]] MeshData Scooter();
[[nodiscard]] MeshData Bike();  // its wheels are separate "wheel" objects
[[nodiscard]] MeshData Car();
[[nodiscard]] MeshData Van();
[[nodiscard]] MeshData SpeedUpBicycle();  // ridden, wheels included
[[nodiscard]] MeshData Bicycle();         // standing without rider, wheels included
[[nodiscard]] MeshData Wheel();           // one tyre turning about x, 0.34 m in radius

}  // namespace CourierMeshes
