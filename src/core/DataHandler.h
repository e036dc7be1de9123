#pragma once
// Typed access to the game's saved state, one property per preference key, plus the player
// record and the upgrade and vehicle tables. Reads and writes go straight to the store.
#include <vector>

#include "core/PlayerData.h"
#include "core/PrefProperty.h"
#include "core/TuningRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataHandler : public Component, public PrefStore {
public:
    // After PlayerHandler: loading the record writes the player's carrying capacity.
    static constexpr int kExecutionOrder = -100;
    static inline Ref<DataHandler> Instance;

    static constexpr int DefaultPlayerCapacity = 5;

    PrefInt Cash{*this, "Cash", 0};
    PrefInt Tip{*this, "Tip", 0};
    PrefInt UnlockCityCount{*this, "UnlockCityCount", -1};
    PrefInt ShowCustomerTutorial{*this, "ShowCustomerTutorial", 0};
    PrefInt IntroUnLockBlock{*this, "IntroUnLockBlock", 0};
    PrefInt IntroUpgrade{*this, "IntroUpgrade", 0};
    PrefInt DragToMoveInt{*this, "DragToMoveInt", 0};
    PrefInt MapIntroInt{*this, "MapIntroInt", 0};
    PrefInt Sound{*this, "Sound", 1};
    PrefInt Vibration{*this, "Vibration", 1};
    PrefInt Notification{*this, "Notification", 1};
    PrefInt PlayerCapacityUpgradeInt{*this, "PlayerCapacityUpgradeInt", 0};
    PrefInt PlayerStaleTimeUpgradeInt{*this, "PlayerStaleTimeUpgradeInt", 0};
    PrefInt PlayerCoolDownUpgradeInt{*this, "PlayerCoolDownUpgradeInt", 0};
    PrefInt CurrentEmployeeListStaff{*this, "CurrentEmployeeListStaff", 0};
    PrefInt CurrentStaleTimeStaff{*this, "CurrentStaleTimeStaff", 0};
    PrefInt CurrentCountDownStaff{*this, "CurrentCountDownStaff", 0};
    PrefInt CurrentVehiclesSkateBoard{*this, "CurrentVehiclesSkateBoard", -1};
    PrefInt CurrentVehiclesMotorCycle{*this, "CurrentVehiclesMotorCycle", -1};
    PrefInt CurrentVehiclesScooter{*this, "CurrentVehiclesScooter", -1};
    PrefInt CurrentVehiclesBike{*this, "CurrentVehiclesBike", -1};
    PrefInt CurrentVehiclesCar{*this, "CurrentVehiclesCar", -1};
    PrefInt CurrentVehiclesVan{*this, "CurrentVehiclesVan", -1};
    PrefString PlayerDataString{*this, "PlayerDataString", ""};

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
};
