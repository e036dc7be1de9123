// What the hub bought comes back after a restart: the rows as they were left, and a player
// record rebuilt from the vehicles when it is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "world/CityTestScene.h"

namespace {

// One launch of the fixture city over a store that outlives it, as a restart would.
struct Launch {
    Scene scene;
    GameRuntime runtime{scene};
    explicit Launch(Preferences& prefs) {
        scene.Provide<Preferences>(&prefs);
        const CityLoadResult loaded = BuildGameScene(scene, CityTest::FixtureFiles());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        runtime.loop().RunFor(0.5f, 1.0f / 60.0f);
    }
    void Press(const char* name) { EXPECT_TRUE(scene.Service<UiEventSystem>()->ClickByName(name)) << name; }
    // Every label of the hub with its text, or "hidden" (a hidden label's text is never seen).
    std::vector<std::string> HubLabels() {
        std::vector<Transform*> nodes;
        CityTest::Collect(UIManager::Instance->hub.dilevryHubScreen->transform(), nodes);
        std::vector<std::string> out;
        for (Transform* node : nodes) {
            if (const Text* label = node->gameObject().GetComponent<Text>())
                out.push_back(node->parent()->gameObject().name + "/" + node->gameObject().name + "=" +
                              (node->gameObject().activeSelf() ? label->text : "hidden"));
        }
        return out;
    }
};

TEST(PurchaseSave, RowsAndSupersededMarksComeBackAsTheyWereLeft) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetInt("Cash", 100000);
    prefs->SetInt("Tip", 100000);
    std::vector<std::string> before;
    int capacity = 0;
    {
        Launch game(*prefs);
        game.Press("UpgradeButtonClick");
        game.Press("CarryingCapacityUpgradeButton");
        game.Press("StaffContainsButton");
        game.Press("StaleTimeStaffUpgradeButton");
        game.Press("VehicleContainsButton");
        game.Press("SkateBoardUpgradeButton");
        game.Press("SkateBoardUpgradeButton");
        game.Press("ScooterUpgradeButton");
        game.Press("ScooterUpgradeButton");
        game.Press("ScooterUpgradeButton");
        before = game.HubLabels();
        capacity = PlayerHandler::Instance->currentFoodCapacity;
    }
    Launch again(*prefs);
    const std::vector<std::string> after = again.HubLabels();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(DataHandler::Instance->pd.CurrentVehicle, 3);
    EXPECT_EQ(PlayerHandler::Instance->currentFoodCapacity, capacity);
    EXPECT_FLOAT_EQ(PlayerHandler::Instance->moveSpeed, 0.21f);
}

// A record that is gone or unreadable must not strand the player on foot with a vehicle owned,
// nor take back the carrying levels bought on foot.
TEST(PurchaseSave, LostRecordIsRebuiltFromTheHighestOwnedVehicleOrTheCarryingLevels) {
    struct Case {
        const char* record;
        int carrying, skateboard, car;  // stored levels
        int vehicle, capacity;
    };
    // The fixture's carrying rows: +2, +4, +6 on foot's 5; its skateboard: default 6, levels +2,
    // +4; its car: default 10, levels +2, +4.
    const Case cases[] =
        {
            {"", 0, 1, -1, 1, 8},  {"{not json", 0, 2, 0, 5, 10}, {"", 0, 0, 2, 5, 14},
            {"", 0, -1, -1, 0, 5}, {"", 2, -1, -1, 0, 9},         {"{not json", 3, -1, -1, 0, 11},
            {"", 2, 1, -1, 1, 8},  // a vehicle retired the on-foot levels
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("record '") + c.record + "' carrying " + std::to_string(c.carrying) +
                     " skateboard " + std::to_string(c.skateboard) + " car " + std::to_string(c.car));
        auto prefs = Preferences::OpenInMemory();
        if (*c.record) prefs->SetString("PlayerDataString", c.record);
        prefs->SetInt("PlayerCapacityUpgradeInt", c.carrying);
        prefs->SetInt("CurrentVehiclesSkateBoard", c.skateboard);
        prefs->SetInt("CurrentVehiclesCar", c.car);
        Launch game(*prefs);
        EXPECT_EQ(DataHandler::Instance->pd.CurrentVehicle, c.vehicle);
        EXPECT_EQ(PlayerHandler::Instance->currentFoodCapacity, c.capacity);
    }
}

TEST(PurchaseSave, DistrictCountAboveTheCityOpensAllSixAndNoMore) {
    auto reference = Preferences::OpenInMemory();
    reference->SetInt("UnlockCityCount", 5);
    size_t open = 0;
    {
        Launch game(*reference);
        open = GameManager::Instance->allUnlockBlocks.size();
    }
    auto prefs = Preferences::OpenInMemory();
    prefs->SetInt("UnlockCityCount", 9);
    Launch game(*prefs);
    EXPECT_EQ(DataHandler::Instance->UnlockCityCount, 5);
    EXPECT_EQ(GameManager::Instance->allUnlockBlocks.size(), open);
    EXPECT_GT(open, 1u);
}

}  // namespace
