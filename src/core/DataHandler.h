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

class DataHandler : public Component, public UpgradeTables {
public:
    // After PlayerHandler: loading the record writes the player's carrying capacity.
    static constexpr int kExecutionOrder = -100;
    static inline Ref<DataHandler> Instance;

    static constexpr int DefaultPlayerCapacity = 5;

    PrefInt Cash{store_, "Cash", SavedState::IntDefault("Cash")};
    PrefInt Tip{store_, "Tip", SavedState::IntDefault("Tip")};
    PrefInt UnlockCityCount{store_, "UnlockCityCount", SavedState::IntDefault("UnlockCityCount")};
    PrefInt ShowCustomerTutorial{store_, "ShowCustomerTutorial",
                                 SavedState::IntDefault("ShowCustomerTutorial")};
    PrefInt IntroUnLockBlock{store_, "IntroUnLockBlock", SavedState::IntDefault("IntroUnLockBlock")};
    PrefInt IntroUpgrade{store_, "IntroUpgrade", SavedState::IntDefault("IntroUpgrade")};
    PrefInt DragToMoveInt{store_, "DragToMoveInt", SavedState::IntDefault("DragToMoveInt")};
    PrefInt MapIntroInt{store_, "MapIntroInt", SavedState::IntDefault("MapIntroInt")};
    PrefInt Sound{store_, "Sound", SavedState::IntDefault("Sound")};
    PrefInt Vibration{store_, "Vibration", SavedState::IntDefault("Vibration")};
    PrefInt Notification{store_, "Notification", SavedState::IntDefault("Notification")};
    PrefInt PlayerCapacityUpgradeInt{store_, "PlayerCapacityUpgradeInt",
                                     SavedState::IntDefault("PlayerCapacityUpgradeInt")};
    PrefInt PlayerStaleTimeUpgradeInt{store_, "PlayerStaleTimeUpgradeInt",
                                      SavedState::IntDefault("PlayerStaleTimeUpgradeInt")};
    PrefInt PlayerCoolDownUpgradeInt{store_, "PlayerCoolDownUpgradeInt",
                                     SavedState::IntDefault("PlayerCoolDownUpgradeInt")};
    PrefInt CurrentEmployeeListStaff{store_, "CurrentEmployeeListStaff",
                                     SavedState::IntDefault("CurrentEmployeeListStaff")};
    PrefInt CurrentStaleTimeStaff{store_, "CurrentStaleTimeStaff",
                                  SavedState::IntDefault("CurrentStaleTimeStaff")};
    PrefInt CurrentCountDownStaff{store_, "CurrentCountDownStaff",
                                  SavedState::IntDefault("CurrentCountDownStaff")};
    PrefInt CurrentVehiclesSkateBoard{store_, "CurrentVehiclesSkateBoard",
                                      SavedState::IntDefault("CurrentVehiclesSkateBoard")};
    PrefInt CurrentVehiclesMotorCycle{store_, "CurrentVehiclesMotorCycle",
                                      SavedState::IntDefault("CurrentVehiclesMotorCycle")};
    PrefInt CurrentVehiclesScooter{store_, "CurrentVehiclesScooter",
                                   SavedState::IntDefault("CurrentVehiclesScooter")};
    PrefInt CurrentVehiclesBike{store_, "CurrentVehiclesBike", SavedState::IntDefault("CurrentVehiclesBike")};
    PrefInt CurrentVehiclesCar{store_, "CurrentVehiclesCar", SavedState::IntDefault("CurrentVehiclesCar")};
    PrefInt CurrentVehiclesVan{store_, "CurrentVehiclesVan", SavedState::IntDefault("CurrentVehiclesVan")};
    PrefString PlayerDataString{store_, "PlayerDataString",
                                std::string(SavedState::StringDefault("PlayerDataString"))};

    PlayerData pd;

    // The level of vehicle slot 1..6 (its key), -1 for a slot outside 1..6.
    [[nodiscard]] int VehicleLevel(int slot) const;
    void SetVehicleLevel(int slot, int level);

    void GetPlayerData();
    void SavePlayerData();

protected:
    void Awake() override;

private:
    // The property of vehicle slot 1..6, or null.
    [[nodiscard]] static PrefInt DataHandler::*VehicleKey(int slot) noexcept;
    Preferences* store_ = nullptr;
};
