#include <gtest/gtest.h>

#include "core/DataHandler.h"
#include "core/SavedState.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "world/GameSceneBuilder.h"

namespace {

// One launch of the game over a store that outlives it, as a restart would.
struct Launch {
    Scene scene;
    explicit Launch(Preferences& prefs) {
        scene.Provide<Preferences>(&prefs);
        BuildGameScene(scene);
        FrameLoop(scene).RunFrame(1.0f / 60);
    }
    DataHandler& data() { return *DataHandler::Instance; }
    PlayerHandler& player() { return *PlayerHandler::Instance; }
};

TEST(DataHandler, FirstLaunchDefaults) {
    auto prefs = Preferences::OpenInMemory();
    Launch game(*prefs);
    DataHandler& d = game.data();
    EXPECT_EQ(d.Cash, 0);
    EXPECT_EQ(d.Tip, 0);
    EXPECT_EQ(d.Sound, 1);
    EXPECT_EQ(d.Vibration, 1);
    EXPECT_EQ(d.Notification, 1);
    EXPECT_EQ(d.UnlockCityCount, -1);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(d.VehicleLevel(slot), -1) << "slot " << slot;
    EXPECT_EQ(d.pd.CurrentVehicle, 0);
    EXPECT_EQ(game.player().currentFoodCapacity, 5);
    EXPECT_FALSE(prefs->HasKey("PlayerDataString")) << "the record waits for the first save";
    EXPECT_FALSE(prefs->HasKey("Cash")) << "reading a default does not store it";
}

TEST(DataHandler, UnfinishedTutorialStartsOverAtLaunch) {
    struct Case {
        int stored, after;
    };
    for (Case c : {Case{3, 0}, Case{4, 0}, Case{5, 5}, Case{7, 7}}) {
        auto prefs = Preferences::OpenInMemory();
        prefs->SetInt("ShowCustomerTutorial", c.stored);
        Launch game(*prefs);
        EXPECT_EQ(game.data().ShowCustomerTutorial, c.after) << "stored " << c.stored;
    }
}

TEST(DataHandler, StoredRecordChoosesVehicleAndCapacity) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetString("PlayerDataString", R"({"CurrentVehicle":3,"CurrentCarryingCapacityPlayer":12})");
    Launch game(*prefs);
    EXPECT_EQ(game.data().pd.CurrentVehicle, 3);
    EXPECT_EQ(game.player().currentFoodCapacity, 12);
}

TEST(DataHandler, UnusableRecordReadsAsAbsentAndStaysUntilTheNextSave) {
    for (const char* text :
         {"not json", "[1,2]", "7", R"({"CurrentVehicle":"3"})", R"({"CurrentVehicle":1.5})",
          R"({"CurrentCarryingCapacityPlayer":4294967296})"}) {
        auto prefs = Preferences::OpenInMemory();
        prefs->SetString("PlayerDataString", text);
        LogCapture log;
        Launch game(*prefs);
        EXPECT_EQ(game.data().pd.CurrentVehicle, 0) << text;
        EXPECT_EQ(game.player().currentFoodCapacity, 5) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayerDataString")) << text;
        EXPECT_EQ(prefs->GetString("PlayerDataString", ""), text) << "untouched until a save";

        game.player().currentFoodCapacity = 9;
        game.data().SavePlayerData();
        EXPECT_EQ(prefs->GetString("PlayerDataString", ""),
                  R"({"CurrentVehicle":0,"CurrentCarryingCapacityPlayer":9})");
    }
}

TEST(DataHandler, MissingMemberReadsAsZero) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetString("PlayerDataString", R"({"CurrentVehicle":2})");
    Launch game(*prefs);
    EXPECT_EQ(game.data().pd.CurrentVehicle, 2);
    EXPECT_EQ(game.data().pd.CurrentCarryingCapacityPlayer, 0);
}

TEST(DataHandler, PropertiesWriteThroughAtOnce) {
    auto prefs = Preferences::OpenInMemory();
    Launch game(*prefs);
    game.data().Cash = 40;
    game.data().Cash += 2;
    game.data().SetVehicleLevel(4, 1);
    EXPECT_EQ(prefs->GetInt("Cash", 0), 42);
    EXPECT_EQ(prefs->GetInt("CurrentVehiclesBike", -1), 1);
    LogCapture log;
    game.data().SetVehicleLevel(7, 1);
    EXPECT_EQ(game.data().VehicleLevel(0), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "slot 7"));
}

// Made while the scene loads, the component has not woken: a read then is the default with an
// error line, and from its Awake on every read is the store's.
TEST(DataHandler, ReadBeforeAwakeSaysSoAndAwakeBindsTheStore) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetInt("Cash", 40);
    prefs->SetInt("ShowCustomerTutorial", 5);
    Scene scene;
    scene.Provide<Preferences>(prefs.get());
    scene.BeginLoad();
    DataHandler& data = scene.CreateObject("DataHandler").AddComponent<DataHandler>();
    {
        LogCapture early;
        EXPECT_EQ(data.Cash, 0);
        EXPECT_TRUE(early.Contains(LogLevel::Error, "Cash read with no preferences store"));
    }
    LogCapture log;
    scene.EndLoad();
    EXPECT_EQ(data.ShowCustomerTutorial, 5) << "Awake's own first read saw the stored tutorial state";
    EXPECT_EQ(data.Cash, 40);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(SavedState, ReadShowsEveryKeyWithItsDefault) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetString("Shop3", "Open");
    prefs->SetInt("Cash", 120);
    const nlohmann::json j = SavedState::Read(*prefs);
    for (const SavedStateKey& k : SavedState::Keys()) EXPECT_TRUE(j.contains(std::string(k.key))) << k.key;
    EXPECT_EQ(j["Cash"], 120);
    EXPECT_EQ(j["UnlockCityCount"], -1);
    EXPECT_EQ(j["IncomeCashPerMinute"], 1);
    EXPECT_NEAR(j["IncomeTipPerMinute"].get<double>(), 0.33, 1e-6);
    EXPECT_EQ(j["PlayerDataString"], "");
    EXPECT_EQ(j["Shop3"], "Open");
}

}  // namespace
