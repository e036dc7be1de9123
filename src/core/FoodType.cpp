/*
 * Converts foods to text and back through two tables indexed by the food's number, one with exact
 * enumerator names and one with wording for the player.
 */
#include "core/FoodType.h"

#include <array>

namespace {
// Both tables must follow the enumeration's order. "Tace" matches the enumerator and is what
// ParseFoodType accepts; only the label says "Taco".
constexpr std::array<std::string_view, kFoodTypeCount> kNames{"None", "HotDog", "IceCream", "Coffee",
                                                              "Tace", "Burger", "Pizza",    "Ramen"};
constexpr std::array<std::string_view, kFoodTypeCount> kLabels{"Nothing", "Hot dog", "Ice cream", "Coffee",
                                                               "Taco",    "Burger",  "Pizza",     "Ramen"};
}  // namespace

std::string FoodTypeLabel(FoodType food) {
    const int index = FoodIndex(food);
    if (index < 0 || index >= kFoodTypeCount) return std::to_string(index);
    return std::string(kLabels[static_cast<size_t>(index)]);
}

std::string FoodTypeName(FoodType food) {
    const int index = FoodIndex(food);
    if (index < 0 || index >= kFoodTypeCount) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

std::optional<FoodType> ParseFoodType(std::string_view name) noexcept {
    // The position found is the food's value: "Burger" is at index 5. Case matters, and labels
    // such as "Hot dog" do not match.
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<FoodType>(i);
    }
    return std::nullopt;
}
