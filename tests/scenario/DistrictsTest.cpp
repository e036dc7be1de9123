/*
 * Runs the city's district purchases through a loaded playthrough, once by walking the courier
 * onto price pads and once by starting from a stored count of purchases. The walked test carries
 * state from step to step: cash is set by hand, the pad takes it, and the saved count, the open
 * blocks and the offline income rates must all move together. The stored-count test plants the
 * number before loading and checks what the load rebuilds from it.
 */
#include <gtest/gtest.h>

#include "Playthrough.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "presentation/NotificationHandler.h"
#include "rewards/OfflineIncomeHandler.h"

namespace {

// Returns a copy taken at the moment of the call, so the tests call it again after a purchase to
// see the new open state. An unknown name gives a default record, not a failure.
DistrictInfo District(Playthrough& game, const std::string& name) {
    for (const DistrictInfo& d : CityInfo::Districts(game.city.scene)) {
        if (d.name == name) return d;
    }
    return {};
}

// Reads the live game manager, so a game must be loaded first. An empty reference is listed as "?"
// and still counts towards the size.
std::vector<std::string> OpenBlocks() {
    std::vector<std::string> names;
    for (const Ref<BlockHandler>& block : GameManager::Instance->allUnlockBlocks) {
        names.push_back(block ? block->gameObject().name : "?");
    }
    return names;
}

TEST(Districts, APadSellsItsDistrictForExactlyItsPrice) {
    Playthrough game;
    std::string error;
    ASSERT_TRUE(game.Load(&error)) << error;
    const DistrictInfo district11 = District(game, "1.1");
    ASSERT_TRUE(district11.padPosition);

    game.data().Cash = district11.padPrice - 1;
    game.WalkTo(*district11.padPosition, 10.0f);
    game.Wait(0.2f);
    EXPECT_EQ(game.data().UnlockCityCount, -1);
    EXPECT_FALSE(District(game, "1.1").open);
    EXPECT_EQ(NotificationHandler::Instance->shown().back(), "Not enough coins!");

    game.WalkTo(*district11.padPosition + glm::vec3(0, 0, 4), 10.0f);  // step off, then on again
    game.data().Cash = district11.padPrice;
    game.WalkTo(*district11.padPosition, 10.0f);
    game.Wait(0.2f);
    EXPECT_EQ(game.data().Cash, 0);
    // The count starts at -1 with nothing bought, so the first purchase makes it 0.
    EXPECT_EQ(game.data().UnlockCityCount, 0);
    EXPECT_TRUE(District(game, "1.1").open);
    EXPECT_TRUE(game.ui().mapButtonHomeScreen->activeSelf());
    OfflineIncomeHandler& income = *OfflineIncomeHandler::inst;
    EXPECT_EQ(income.IncomeCashPerMinute, 2);
    EXPECT_FLOAT_EQ(income.IncomeTipPerMinute, income.tipsValue[1]);
    EXPECT_EQ(OpenBlocks().size(), 2u);

    const DistrictInfo district2 = District(game, "2");
    ASSERT_TRUE(district2.padPosition);
    game.data().Cash = district2.padPrice;
    ASSERT_TRUE(game.WalkTo(*district2.padPosition, 30.0f));
    game.Wait(0.2f);
    EXPECT_EQ(game.data().Cash, 0);
    EXPECT_EQ(game.data().UnlockCityCount, 1);
    GameObject& effect = *GameManager::Instance->city2UnlockParticle;
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(game.ui().gameplayAdScreen->activeSelf());
    EXPECT_FALSE(GameManager::Instance->city1Colliders->activeSelf()) << "the barrier before district 2 went";
    // With the 0.2 s already waited, this reaches 3.2 s, just past the effect's 3 s.
    game.Wait(3.0f);
    EXPECT_FALSE(effect.activeSelf()) << "the effect is hidden 3 s after buying";
    EXPECT_EQ(income.IncomeCashPerMinute, 3);
}

TEST(Districts, TheSavedCountReopensDistrictsInBuyingOrder) {
    struct Case {
        int count;
        size_t openBlocks;
    };
    // Open blocks are the count plus 2, held between 1 and 7: 0 gives 2, 5 gives 7, 40 stays at 7
    // and -2 at 1.
    for (Case c : {Case{-1, 1}, Case{0, 2}, Case{5, 7}, Case{6, 7}, Case{40, 7}, Case{-2, 1}}) {
        Playthrough game;
        game.city.prefs->SetInt("UnlockCityCount", c.count);
        std::string error;
        ASSERT_TRUE(game.Load(&error)) << error;
        const std::vector<std::string> blocks = OpenBlocks();
        ASSERT_EQ(blocks.size(), c.openBlocks) << "count " << c.count;
        EXPECT_EQ(blocks.front(), "Block_1");
        // The starting block has no entry here, so a count of -1 expects an empty list.
        EXPECT_EQ(GameManager::Instance->allUnlockBlockRestaurants.size(), c.openBlocks - 1);
        int open = 0;
        for (const DistrictInfo& d : CityInfo::Districts(game.city.scene)) open += d.open ? 1 : 0;
        EXPECT_EQ(open, static_cast<int>(c.openBlocks)) << "count " << c.count;
        if (c.count == 5) {
            EXPECT_FALSE(GameManager::Instance->unlockCity6Obj->activeSelf())
                << "district 6 shows no further pad";
        }
    }
}

}  // namespace
