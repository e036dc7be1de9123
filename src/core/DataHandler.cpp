#include "core/DataHandler.h"

#include <algorithm>
#include <string>

#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"

void DataHandler::Awake() {
    if (!RegisterSingleton(Instance, *this)) return;
    BindPrefs(scene().Service<Preferences>());
    if (!prefs()) Log::Error("DataHandler: no preferences store; progress will not be saved");
    // An unfinished tutorial starts again from its first customer; a finished one stays done.
    if (ShowCustomerTutorial <= 4) ShowCustomerTutorial = 0;
    // Six districts are all there is: a larger stored count opens them all and nothing more.
    if (UnlockCityCount > 5) UnlockCityCount = 5;
    GetPlayerData();
}

void DataHandler::GetPlayerData() {
    const std::string stored = PlayerDataString;
    pd = PlayerData{0, DefaultPlayerCapacity};
    bool read = false;
    if (!stored.empty()) {
        std::string why;
        if (auto parsed = PlayerData::FromJson(stored, &why)) {
            pd = *parsed;
            read = true;
        } else {
            // Read as a fresh record; the stored text stays as it is until the next save.
            Log::Warning("PlayerDataString ignored (" + Log::Quote(why) + "): " + Log::Quote(stored));
        }
    }
    if (!read) RebuildFromVehicles();
    if (PlayerHandler* player = PlayerHandler::Instance.get()) {
        player->currentFoodCapacity = pd.CurrentCarryingCapacityPlayer;
    } else {
        Log::Warning("DataHandler: no PlayerHandler registered to receive the carrying capacity");
    }
}

// A lost record must not leave the courier on foot with a vehicle that can be neither used nor
// bought again: the highest owned vehicle becomes current with the capacity its level gives.
void DataHandler::RebuildFromVehicles() {
    for (int slot = 6; slot >= 1; --slot) {
        const int level = VehicleLevel(slot);
        if (level < 0) continue;
        pd.CurrentVehicle = slot;
        if (slot <= static_cast<int>(vehicleClass.size())) {
            const VehicleUpgradeClass& vehicle = vehicleClass[static_cast<size_t>(slot - 1)];
            const int bought = std::min(level, static_cast<int>(vehicle.upgrades.size()));
            pd.CurrentCarryingCapacityPlayer =
                vehicle.defaultCapacityFoodItem +
                (bought > 0 ? vehicle.upgrades[static_cast<size_t>(bought - 1)].capacityOfFoodItem : 0);
        }
        Log::Warning("PlayerDataString rebuilt from vehicle slot " + std::to_string(slot));
        return;
    }
}

void DataHandler::SavePlayerData() {
    if (PlayerHandler* player = PlayerHandler::Instance.get()) {
        pd.CurrentCarryingCapacityPlayer = player->currentFoodCapacity;
    }
    PlayerDataString = pd.ToJson();
}

PrefInt DataHandler::*DataHandler::VehicleKey(int slot) noexcept {
    switch (slot) {
        case 1:
            return &DataHandler::CurrentVehiclesSkateBoard;
        case 2:
            return &DataHandler::CurrentVehiclesMotorCycle;
        case 3:
            return &DataHandler::CurrentVehiclesScooter;
        case 4:
            return &DataHandler::CurrentVehiclesBike;
        case 5:
            return &DataHandler::CurrentVehiclesCar;
        case 6:
            return &DataHandler::CurrentVehiclesVan;
        default:
            return nullptr;
    }
}

int DataHandler::VehicleLevel(int slot) const {
    PrefInt DataHandler::*key = VehicleKey(slot);
    return key ? (this->*key).get() : -1;
}

void DataHandler::SetVehicleLevel(int slot, int level) {
    if (PrefInt DataHandler::*key = VehicleKey(slot)) {
        this->*key = level;
    } else {
        Log::Warning("SetVehicleLevel: no vehicle slot " + std::to_string(slot));
    }
}
