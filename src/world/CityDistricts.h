#pragma once
// The districts in buying order and the names the city gives their objects. The first is
// always open; each later one is bought after the one before it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace CityDistricts {
inline constexpr std::array<std::string_view, 7> kNames{"1", "1.1", "2", "3", "4", "5", "6"};
inline constexpr std::size_t kFirst = 0;
inline constexpr std::size_t kMinIntroSpots = 4;
inline constexpr std::size_t kMinStackSlots = 15;
inline constexpr std::size_t kVehicles = 6;

// "Block_1", "Block_1.1" ...
[[nodiscard]] inline std::string BlockName(std::size_t index) {
    return "Block_" + std::string(kNames[index]);
}
// "UnlockCity1.1" ... "UnlockCity6"; the first district has none.
[[nodiscard]] inline std::string PadName(std::size_t index) {
    return "UnlockCity" + std::string(kNames[index]);
}
// Districts 2 to 6 have the barrier of the district before them: "city1Colliders" ... "city5Colliders".
[[nodiscard]] inline std::string BarrierName(std::size_t index) {
    return "city" + std::to_string(index - 1) + "Colliders";
}
// "city2UnlockParticle" ... "city6UnlockParticle".
[[nodiscard]] inline std::string EffectName(std::size_t index) {
    return "city" + std::string(kNames[index]) + "UnlockParticle";
}
// Districts 2 to 6 bring a barrier and an unlock effect; 1.1 only its pad.
[[nodiscard]] constexpr bool HasBarrier(std::size_t index) noexcept {
    return index >= 2;
}
}  // namespace CityDistricts
