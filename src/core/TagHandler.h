#pragma once
// The tags the game compares, exact and case-sensitive. Object names the code looks for
// ("Block_1", "Canvas", "Props", the pads "UnlockCity1.1" ... "UnlockCity6") live with their users.
#include <string_view>

struct TagHandler {
    static constexpr std::string_view TagFoodCreationArea = "FoodCreationArea";
    static constexpr std::string_view Customer = "Customer";
    static constexpr std::string_view unlockCityTag = "UnlockCity";
    static constexpr std::string_view CityBuildingTag = "CityBuildings";
    static constexpr std::string_view partyOrder = "PartyOrder";
    static constexpr std::string_view VipInvestor = "VipInvestor";
    static constexpr std::string_view SpeedUpCollider = "SpeedUp";
    static constexpr std::string_view FoodBin = "FoodBin";
};
