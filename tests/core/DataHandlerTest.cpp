#include <gtest/gtest.h>

#include <string>

#include "core/DataHandler.h"
#include "core/SavedState.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "world/GameSceneBuilder.h"

namespace {

// Tables small enough to reason about: on foot 5, 7 or 9 portions; three vehicles of 4..12.
UpgradeTables SmallTables() {
    UpgradeTables t;
    t.carryingCapacityListPlayer = {{2, 10}, {4, 20}};
    t.staleTimeListPlayer = {{1, 5}};
    t.employeeListStaff = {{1, 5}, {2, 5}, {3, 5}};
    // Vehicle a carries 4 or 4 + 2 = 6, b has no upgrade rows and stays at 6, and c carries 6, 6 +
    // 3 = 9 or 6 + 6 = 12. The smallest and largest of these give the range 4..12 that the record
    // tests below rely on.
    t.vehicleClass = {{"a", {{2, 1}}, 10, 4}, {"b", {}, 10, 6}, {"c", {{3, 1}, {6, 1}}, 10, 6}};
    return t;
}

// One launch of the game over a store that outlives it, as a restart would.
struct Launch {
    Scene scene;
    // Loading is held open between BeginLoad and EndLoad so that the tables can be swapped before
    // any component wakes.
    explicit Launch(Preferences& prefs, const UpgradeTables& tables = SmallTables()) {
        scene.Provide<Preferences>(&prefs);
        scene.BeginLoad();
        BuildGameScene(scene);
        // The cast to the base class assigns the table part alone and leaves the component's other
        // members as they are. After EndLoad this would be too late, since waking would already
        // have used the built-in tables.
        static_cast<UpgradeTables&>(*scene.Find("DataHandler")->GetComponent<DataHandler>()) = tables;
        scene.EndLoad();
        FrameLoop(scene).RunFrame(1.0f / 60);
    }
    // Both accessors go through the global instance and not through this scene, so the tests keep
    // one Launch alive at a time.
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
    // Here -1 means that no district is bought, while 0 already stands for the first purchase.
    EXPECT_EQ(d.UnlockCityCount, -1);
    // A vehicle level of -1 means not owned, and 0 means owned without upgrades.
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
    // Five is the finished state. Any smaller step goes back to 0, so 3 and 4 both restart, and a
    // stored 7 is brought down to 5.
    for (Case c : {Case{3, 0}, Case{4, 0}, Case{5, 5}, Case{7, 5}}) {
        auto prefs = Preferences::OpenInMemory();
        prefs->SetInt("ShowCustomerTutorial", c.stored);
        Launch game(*prefs);
        EXPECT_EQ(game.data().ShowCustomerTutorial, c.after) << "stored " << c.stored;
    }
}

TEST(DataHandler, StoredRecordChoosesVehicleAndCapacity) {
    // Brackets inside a text are no nesting, and a little nesting is allowed.
    for (const char* text :
         {R"({"CurrentVehicle":3,"CurrentCarryingCapacityPlayer":12})",
          R"({"CurrentVehicle":3,"CurrentCarryingCapacityPlayer":12,"x":"[[[[\"[[[[[[[["})",
          R"({"CurrentVehicle":3,"CurrentCarryingCapacityPlayer":12,"x":[{"y":[]}]})"}) {
        auto prefs = Preferences::OpenInMemory();
        prefs->SetString("PlayerDataString", text);
        Launch game(*prefs);
        EXPECT_EQ(game.data().pd.CurrentVehicle, 3) << text;
        EXPECT_EQ(game.player().currentFoodCapacity, 12) << text;
    }
}

TEST(DataHandler, UnusableRecordReadsAsAbsentAndStaysUntilTheNextSave) {
    // The game writes a flat object of a few dozen bytes; a deeper or far longer one is refused
    // unread, however valid, so a stored record cannot make the parse take memory without end.
    const std::string deep = R"({"CurrentVehicle":3,"CurrentCarryingCapacityPlayer":12,"x":[[[[[[0]]]]]]})";
    const std::string longRecord =
        R"({"CurrentVehicle":3,"CurrentCarryingCapacityPlayer":12,"x":")" + std::string(5000, ' ') + "\"}";
    for (const std::string& text :
         {std::string("not json"), std::string("[1,2]"), std::string("7"),
          std::string(R"({"CurrentVehicle":"3"})"), std::string(R"({"CurrentVehicle":1.5})"),
          std::string(R"({"CurrentCarryingCapacityPlayer":4294967296})"), deep, longRecord}) {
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
    // A missing member does not spoil the record: vehicle 2 is kept, and the absent capacity
    // counts as 0 and is then raised to the lower limit.
    prefs->SetString("PlayerDataString", R"({"CurrentVehicle":2})");
    LogCapture log;
    Launch game(*prefs);
    EXPECT_EQ(game.data().pd.CurrentVehicle, 2);
    // 0 is no capacity the game gives: the smallest one it does.
    EXPECT_EQ(game.data().pd.CurrentCarryingCapacityPlayer, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CurrentCarryingCapacityPlayer 0 is outside 4..12"));
}

// Values the game cannot store read as the nearest it can, with a warning naming the key; the
// capacities below once made one load allocate without end, or run ninety times slower.
TEST(DataHandler, SavedValuesOutsideWhatTheGameStoresReadAsTheNearest) {
    struct Case {
        const char* key;
        int stored, after;
    };
    // Upgrade limits are the row counts of the small tables: two capacity rows allow levels up to
    // 2, one stale-time row up to 1, no cool-down rows just 0, and three staff rows up to 3.
    // Vehicle levels run from -1 to the vehicle's row count, so the Scooter, with two rows, keeps
    // its 2 and is the one case without a warning.
    const Case cases[] = {
        {"Cash", -40, 0},
        {"UnlockCityCount", -7, -1},
        {"UnlockCityCount", 9, 5},
        {"Sound", 2, 1},
        {"MapIntroInt", -1, 0},
        {"PlayerCapacityUpgradeInt", 3, 2},
        {"PlayerStaleTimeUpgradeInt", 2, 1},
        {"PlayerCoolDownUpgradeInt", 1, 0},
        {"CurrentEmployeeListStaff", 1000000, 3},
        {"CurrentVehiclesSkateBoard", 2, 1},
        {"CurrentVehiclesMotorCycle", -3, -1},
        {"CurrentVehiclesScooter", 2, 2},
        {"CurrentVehiclesVan", 0, -1},  // a sixth vehicle these tables do not have
        {"playTime", 100000, 302},
        {"RatingDone", 3, 2},
        {"IncomeCashPerMinute", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        auto prefs = Preferences::OpenInMemory();
        prefs->SetInt(c.key, c.stored);
        LogCapture log;
        Launch game(*prefs);
        // The corrected value is read from the store, so it was written back and not just held in
        // memory. The fallback 12345 matches no expected value and would expose a missing key.
        EXPECT_EQ(prefs->GetInt(c.key, 12345), c.after);
        EXPECT_EQ(log.Contains(LogLevel::Warning, std::string("saved ") + c.key), c.stored != c.after);
    }

    // Capacity is limited to the range over all vehicles and not to the chosen one: vehicle 1 tops
    // out at 6, yet an oversized capacity reads as 12. Vehicle numbers stop at 6, the number of
    // slots, although the small tables describe three.
    const struct {
        const char* record;
        int vehicle, capacity;
    } records[] = {
        {R"({"CurrentVehicle":1,"CurrentCarryingCapacityPlayer":2147483647})", 1, 12},
        {R"({"CurrentVehicle":1,"CurrentCarryingCapacityPlayer":100000})", 1, 12},
        {R"({"CurrentVehicle":9,"CurrentCarryingCapacityPlayer":-5})", 6, 4},
        {R"({"CurrentVehicle":2,"CurrentCarryingCapacityPlayer":6})", 2, 6},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.record);
        auto prefs = Preferences::OpenInMemory();
        prefs->SetString("PlayerDataString", r.record);
        Launch game(*prefs);
        EXPECT_EQ(game.data().pd.CurrentVehicle, r.vehicle);
        EXPECT_EQ(game.player().currentFoodCapacity, r.capacity);
    }
}

// A member that is no 32-bit integer is no record: it is rebuilt from the owned vehicles, and a
// vehicle number of 2^64 - 1 is never taken for -1.
TEST(DataHandler, RecordMemberBeyondThirtyTwoBitsIsNoRecord) {
    auto prefs = Preferences::OpenInMemory();
    prefs->SetString("PlayerDataString",
                     R"({"CurrentVehicle":18446744073709551615,"CurrentCarryingCapacityPlayer":8})");
    // Level 0 means the vehicle in slot 2 is owned without upgrades. The rebuilt record therefore
    // picks vehicle 2 with its base capacity of 6, and the 8 in the rejected record is dropped
    // with the rest.
    prefs->SetInt("CurrentVehiclesMotorCycle", 0);
    LogCapture log;
    Launch game(*prefs);
    EXPECT_EQ(game.data().pd.CurrentVehicle, 2);
    EXPECT_EQ(game.player().currentFoodCapacity, 6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a 32-bit integer"));
}

TEST(DataHandler, PropertiesWriteThroughAtOnce) {
    auto prefs = Preferences::OpenInMemory();
    Launch game(*prefs);
    game.data().Cash = 40;
    // The compound assignment reads the property and writes it back, so the store holds 40 + 2 =
    // 42 with no save call.
    game.data().Cash += 2;
    game.data().SetVehicleLevel(4, 1);
    EXPECT_EQ(prefs->GetInt("Cash", 0), 42);
    EXPECT_EQ(prefs->GetInt("CurrentVehiclesBike", -1), 1);
    LogCapture log;
    // Slots run from 1 to 6. A write to slot 7 is refused with a warning, and a read of slot 0
    // answers -1, the same as a vehicle that is not owned.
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
        // This capture has its own scope so that the expected error is not counted by the one
        // below, which must see none.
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
    // The check walks the key list itself, so a key added there is covered without a change here.
    for (const SavedStateKey& k : SavedState::Keys()) EXPECT_TRUE(j.contains(std::string(k.key))) << k.key;
    EXPECT_EQ(j["Cash"], 120);
    EXPECT_EQ(j["UnlockCityCount"], -1);
    EXPECT_EQ(j["IncomeCashPerMinute"], 1);
    // Compared with a tolerance, because 0.33 held as a float and widened to double is not exactly
    // the double 0.33.
    EXPECT_NEAR(j["IncomeTipPerMinute"].get<double>(), 0.33, 1e-6);
    EXPECT_EQ(j["PlayerDataString"], "");
    EXPECT_EQ(j["Shop3"], "Open");
}

}  // namespace
