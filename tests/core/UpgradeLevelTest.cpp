/*
 * Upgrade levels are turned into effects and prices over two small tables, and food types into
 * names and back. A level counts the rows bought, so it points at the next row for sale while its
 * effect comes from the row before. Levels outside the table are tried too, since reading them
 * must not index past either end.
 */
#include <gtest/gtest.h>

#include "core/FoodType.h"
#include "core/UpgradeLevel.h"

namespace {

const std::vector<CapacityUpgradeClass> kRows{{2, 100}, {4, 250}, {6, 600}};
const VehicleUpgradeClass kBike{"Bike", {{3, 50}, {7, 90}}, 400, 8};

TEST(UpgradeLevel, EffectIsThePreviousRowAloneAndPriceTheNext) {
    struct Case {
        int level, capacity;
        std::optional<int> price;
    };
    // Level 2 reads row 1 for its capacity, 4, and row 2 for its price, 600. From level 3 on
    // nothing is left to buy, so the price is empty and the capacity stays 6.
    for (Case c : {Case{0, 0, 100}, Case{1, 2, 250}, Case{2, 4, 600}, Case{3, 6, std::nullopt},
                   Case{9, 6, std::nullopt}}) {
        EXPECT_EQ(UpgradeLevel::Capacity(kRows, c.level), c.capacity) << "level " << c.level;
        EXPECT_EQ(UpgradeLevel::NextPrice(kRows, c.level), c.price) << "level " << c.level;
    }
    EXPECT_EQ(5 + UpgradeLevel::Capacity(kRows, 2), 9) << "on foot: 5 + 4, not 5 + 2 + 4";
    // The next press buys row max(L, 0); a damaged level reads within the table.
    EXPECT_EQ(UpgradeLevel::NextRow(kRows, -2), &kRows[0]);
    EXPECT_EQ(UpgradeLevel::NextRow(kRows, 2), &kRows[2]);
    EXPECT_EQ(UpgradeLevel::NextRow(kRows, 3), nullptr);
    EXPECT_EQ(UpgradeLevel::RowsBought(kRows, -2), 0);
    EXPECT_EQ(UpgradeLevel::RowsBought(kRows, 9), 3);
    EXPECT_TRUE(UpgradeLevel::IsComplete(kRows, 3));
}

TEST(UpgradeLevel, VehicleLevels) {
    struct Case {
        int level, capacity;
        std::optional<int> price;
        int nextCapacity;  // what the next press gives; complete levels read as the top
    };
    // Level -1 is a vehicle not yet owned: its price is 400 and buying it gives the base 8. Each
    // row then adds to that base alone: 8 + 3 = 11, then 8 + 7 = 15, not 18.
    for (Case c : {Case{-1, 0, 400, 8}, Case{0, 8, 50, 11}, Case{1, 11, 90, 15},
                   Case{2, 15, std::nullopt, 15}, Case{5, 15, std::nullopt, 15}}) {
        EXPECT_EQ(UpgradeLevel::VehicleCapacity(kBike, c.level), c.capacity) << "level " << c.level;
        EXPECT_EQ(UpgradeLevel::NextVehiclePrice(kBike, c.level), c.price) << "level " << c.level;
        EXPECT_EQ(UpgradeLevel::NextVehicleCapacity(kBike, c.level), c.nextCapacity) << "level " << c.level;
        EXPECT_EQ(UpgradeLevel::IsVehicleComplete(kBike, c.level), !c.price.has_value())
            << "level " << c.level;
    }
    EXPECT_EQ(UpgradeLevel::VehicleCurrency(2), Currency::Cash);
    EXPECT_EQ(UpgradeLevel::VehicleCurrency(3), Currency::Tip);
}

TEST(FoodType, NamesPrintAsEnumerators) {
    EXPECT_EQ(FoodTypeName(FoodType::Tace), "Tace");
    EXPECT_EQ(FoodTypeName(FoodType::None), "None");
    // A value with no enumerator prints as its number.
    EXPECT_EQ(FoodTypeName(static_cast<FoodType>(12)), "12");
    EXPECT_EQ(ParseFoodType("IceCream"), FoodType::IceCream);
    EXPECT_EQ(ParseFoodType("icecream"), std::nullopt);
    EXPECT_EQ(static_cast<int>(FoodType::Ramen), 7);
}

}  // namespace
