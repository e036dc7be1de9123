#pragma once
// Typed access to the game's saved state, one property per preference key, plus the player
// record and the upgrade and vehicle tables (its UpgradeTables, filled from the tuning file).
// Reads and writes go straight to the store; every default is the saved-state table's.
#include <string>

#include "core/PlayerData.h"
#include "core/PrefProperty.h"
#include "core/SavedState.h"
#include "core/TuningRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataHandler : public Component, public PrefStore, public UpgradeTables {
public:
    // After PlayerHandler: loading the record writes the player's carrying capacity.
    static constexpr int kExecutionOrder = -100;
    static inline Ref<DataHandler> Instance;

    static constexpr int DefaultPlayerCapacity = 5;

    PrefInt Cash{*this, "Cash", SavedState::IntDefault("Cash")};
    PrefInt Tip{*this, "Tip", SavedState::IntDefault("Tip")};
    PrefInt UnlockCityCount{*this, "UnlockCityCount", SavedState::IntDefault("UnlockCityCount")};
    PrefInt ShowCustomerTutorial{*this, "ShowCustomerTutorial",
                                 SavedState::IntDefault("ShowCustomerTutorial")};
    PrefInt IntroUnLockBlock{*this, "IntroUnLockBlock", SavedState::IntDefault("IntroUnLockBlock")};
    PrefInt IntroUpgrade{*this, "IntroUpgrade", SavedState::IntDefault("IntroUpgrade")};
    PrefInt DragToMoveInt{*this, "DragToMoveInt", SavedState::IntDefault("DragToMoveInt")};
    PrefInt MapIntroInt{*this, "MapIntroInt", SavedState::IntDefault("MapIntroInt")};
    PrefInt Sound{*this, "Sound", SavedState::IntDefault("Sound")};
    PrefInt Vibration{*this, "Vibration", SavedState::IntDefault("Vibration")};
    PrefInt Notification{*this, "Notification", SavedState::IntDefault("Notification")};
    PrefInt SmoothEdges{*this, "SmoothEdges", SavedState::IntDefault("SmoothEdges")};
    PrefInt PlayerCapacityUpgradeInt{*this, "PlayerCapacityUpgradeInt",
                                     SavedState::IntDefault("PlayerCapacityUpgradeInt")};
    PrefInt PlayerStaleTimeUpgradeInt{*this, "PlayerStaleTimeUpgradeInt",
                                      SavedState::IntDefault("PlayerStaleTimeUpgradeInt")};
    PrefInt PlayerCoolDownUpgradeInt{*this, "PlayerCoolDownUpgradeInt",
                                     SavedState::IntDefault("PlayerCoolDownUpgradeInt")};
    PrefInt CurrentEmployeeListStaff{*this, "CurrentEmployeeListStaff",
                                     SavedState::IntDefault("CurrentEmployeeListStaff")};
    PrefInt CurrentStaleTimeStaff{*this, "CurrentStaleTimeStaff",
                                  SavedState::IntDefault("CurrentStaleTimeStaff")};
    PrefInt CurrentCountDownStaff{*this, "CurrentCountDownStaff",
                                  SavedState::IntDefault("CurrentCountDownStaff")};
    PrefInt CurrentVehiclesSkateBoard{*this, "CurrentVehiclesSkateBoard",
                                      SavedState::IntDefault("CurrentVehiclesSkateBoard")};
    PrefInt CurrentVehiclesMotorCycle{*this, "CurrentVehiclesMotorCycle",
                                      SavedState::IntDefault("CurrentVehiclesMotorCycle")};
    PrefInt CurrentVehiclesScooter{*this, "CurrentVehiclesScooter",
                                   SavedState::IntDefault("CurrentVehiclesScooter")};
    PrefInt CurrentVehiclesBike{*this, "CurrentVehiclesBike", SavedState::IntDefault("CurrentVehiclesBike")};
    PrefInt CurrentVehiclesCar{*this, "CurrentVehiclesCar", SavedState::IntDefault("CurrentVehiclesCar")};
    PrefInt CurrentVehiclesVan{*this, "CurrentVehiclesVan", SavedState::IntDefault("CurrentVehiclesVan")};
    PrefString PlayerDataString{*this, "PlayerDataString",
                                std::string(SavedState::StringDefault("PlayerDataString"))};

    PlayerData pd;

    // The level of vehicle slot 1..6 (its key), -1 for a slot outside 1..6.
    [[nodiscard]] int VehicleLevel(int slot) const;
    void SetVehicleLevel(int slot, int level);

    void GetPlayerData();
    void SavePlayerData();

    // How long sets may stay unwritten before the player is told [s of play].
    static constexpr float kUnsavedToastSeconds = 5.0f;

protected:
    void Awake() override;
    // Retries the sets the store could not write yet, so a passing fault costs nothing.
    void Update() override;

private:
    // Every saved value the game bounds, read once: outside its range it is stored as the nearest
    // value inside, with a warning.
    void KeepSavedValuesInRange();
    void KeepRecordInRange();
    // A lost or unreadable record, from the owned vehicles or else the carrying levels.
    void RebuildRecord();
    // The property of vehicle slot 1..6, or null.
    [[nodiscard]] static PrefInt DataHandler::*VehicleKey(int slot) noexcept;

    float unsavedSeconds_ = 0.0f;  // of play since a set was first held back
    bool unsavedShown_ = false;    // the toast was shown for this stretch
};
