#pragma once
// The foods of the game. Lists of prices, tips, box labels, arrow pictures and entry templates
// are indexed by these values, so the numbers are fixed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class FoodType : std::int32_t {
    None = 0,
    HotDog = 1,
    IceCream = 2,
    Coffee = 3,
    Tace = 4,
    Burger = 5,
    Pizza = 6,
    Ramen = 7
};

inline constexpr int kFoodTypeCount = 8;  // None included

// The enumerator's name ("HotDog"); a value outside the enumeration prints as its number.
[[nodiscard]] std::string FoodTypeName(FoodType food);
// The food as a player reads it ("Hot dog"); a value outside the enumeration prints as its number.
[[nodiscard]] std::string FoodTypeLabel(FoodType food);
// The food with that exact enumerator name, or nothing.
[[nodiscard]] std::optional<FoodType> ParseFoodType(std::string_view name) noexcept;
[[nodiscard]] constexpr int FoodIndex(FoodType food) noexcept {
    return static_cast<int>(food);
}
