#pragma once
// Typed access to the game's saved state, one property per preference key, plus the player
// record and the upgrade and vehicle tables. Reads and writes go straight to the store.
#include <vector>

#include "core/PlayerData.h"
#include "core/PrefProperty.h"
#include "core/TuningRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataHandler : public Component {
public:
    // After PlayerHandler: loading the record writes the player's carrying capacity.
    static constexpr int kExecutionOrder = -100;
    static inline Ref<DataHandler> Instance;

    static constexpr int DefaultPlayerCapacity = 5;

    PrefInt Cash{store_, "Cash", 0};
    PrefInt Tip{store_, "Tip", 0};
    PrefInt UnlockCityCount{store_, "UnlockCityCount", -1};
    PrefInt ShowCustomerTutorial{store_, "ShowCustomerTutorial", 0};
    PrefInt IntroUnLockBlock{store_, "IntroUnLockBlock", 0};
    PrefInt IntroUpgrade{store_, "IntroUpgrade", 0};
    PrefInt DragToMoveInt{store_, "DragToMoveInt", 0};
    PrefInt MapIntroInt{store_, "MapIntroInt", 0};
    PrefInt Sound{store_, "Sound", 1};
    PrefInt Vibration{store_, "Vibration", 1};
    PrefInt Notification{store_, "Notification", 1};
    PrefInt PlayerCapacityUpgradeInt{store_, "PlayerCapacityUpgradeInt", 0};
    PrefInt PlayerStaleTimeUpgradeInt{store_, "PlayerStaleTimeUpgradeInt", 0};
    PrefInt PlayerCoolDownUpgradeInt{store_, "PlayerCoolDownUpgradeInt", 0};
    PrefInt CurrentEmployeeListStaff{store_, "CurrentEmployeeListStaff", 0};
    PrefInt CurrentStaleTimeStaff{store_, "CurrentStaleTimeStaff", 0};
    PrefInt CurrentCountDownStaff{store_, "CurrentCountDownStaff", 0};
    PrefInt CurrentVehiclesSkateBoard{store_, "CurrentVehiclesSkateBoard", -1};
    PrefInt CurrentVehiclesMotorCycle{store_, "CurrentVehiclesMotorCycle", -1};
    PrefInt CurrentVehiclesScooter{store_, "CurrentVehiclesScooter", -1};
    PrefInt CurrentVehiclesBike{store_, "CurrentVehiclesBike", -1};
    PrefInt CurrentVehiclesCar{store_, "CurrentVehiclesCar", -1};
    PrefInt CurrentVehiclesVan{store_, "CurrentVehiclesVan", -1};
    PrefString PlayerDataString{store_, "PlayerDataString", ""};

    PlayerData pd;

    std::vector<CapacityUpgradeClass> carryingCapacityListPlayer;
    std::vector<CapacityUpgradeClass> staleTimeListPlayer;
    std::vector<CapacityUpgradeClass> countDownListPlayer;
    std::vector<CapacityUpgradeClass> employeeListStaff;
    std::vector<CapacityUpgradeClass> staleTimeListStaff;
    std::vector<CapacityUpgradeClass> countDownListStaff;
    std::vector<VehicleUpgradeClass> vehicleClass;  // exactly six rows: vehicle slots 1..6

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
