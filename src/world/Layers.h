#pragma once
// The physics layers of the city. Masks are 1 << layer.
#include <cstdint>

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Player = 3;
inline constexpr int Walls = 6;  // buildings and barriers: stop the courier, block its wall ray
inline constexpr int Triggers = 7;
inline constexpr int Ground = 8;

[[nodiscard]] constexpr std::uint32_t Mask(int layer) noexcept {
    return 1u << layer;
}
}  // namespace Layers
