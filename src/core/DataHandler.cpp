#include "core/DataHandler.h"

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
    GetPlayerData();
}

void DataHandler::GetPlayerData() {
    const std::string stored = PlayerDataString;
    pd = PlayerData{0, DefaultPlayerCapacity};
    if (!stored.empty()) {
        std::string why;
        if (auto parsed = PlayerData::FromJson(stored, &why)) {
            pd = *parsed;
        } else {
            // Read as a fresh record; the stored text stays as it is until the next save.
            Log::Warning("PlayerDataString ignored (" + why + "): " + stored);
        }
    }
    if (PlayerHandler* player = PlayerHandler::Instance.get()) {
        player->currentFoodCapacity = pd.CurrentCarryingCapacityPlayer;
    } else {
        Log::Warning("DataHandler: no PlayerHandler registered to receive the carrying capacity");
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
