/*
 * Loads, repairs and saves the player's progress. Awake binds the store, pulls saved numbers into
 * range and then reads the player record into pd, falling back on the owned vehicles or carrying
 * levels when the record is empty or refused. The carrying capacity is handed to PlayerHandler on
 * loading and taken back from it on saving. Update keeps retrying writes the store is still
 * holding and tells the player when that goes on too long.
 */
#include "core/DataHandler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/SavedRanges.h"
#include "core/UpgradeLevel.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/Preferences.h"
#include "presentation/UiStyle.h"

void DataHandler::Awake() {
    if (!RegisterSingletonOrStandDown(Instance, *this)) return;
    // Must come before any property is read: an unbound property gives its default and logs an
    // error.
    BindPrefs(scene().Service<Preferences>());
    if (!prefs()) Log::Error("DataHandler: no preferences store; progress will not be saved");
    // Runs before GetPlayerData because RebuildRecord uses the saved levels to look things up in
    // the upgrade tables.
    KeepSavedValuesInRange();
    // An unfinished tutorial starts again from its first customer; a finished one stays done.
    if (ShowCustomerTutorial <= 4) ShowCustomerTutorial = 0;
    GetPlayerData();
}

void DataHandler::Update() {
    Preferences* store = prefs();
    if (!store || store->pendingCount() == 0) return;
    // Success clears both the clock and the flag, so a later stretch of held-back writes is timed
    // from zero and can show its own toast.
    if (store->RetryPending()) {
        unsavedSeconds_ = 0.0f;
        unsavedShown_ = false;
        return;
    }
    unsavedSeconds_ += scene().deltaTime();
    if (unsavedSeconds_ < kUnsavedToastSeconds || unsavedShown_) return;
    unsavedShown_ = true;
    Log::Warning("progress has not been saved for " + std::to_string(static_cast<int>(unsavedSeconds_)) +
                 " s; still trying");
    UiStyle::Toast("Progress cannot be saved");
}

// Levels beyond a table's end, a vehicle level past its upgrades or a capacity of billions would
// make every reader index out of its table or build that many boxes.
void DataHandler::KeepSavedValuesInRange() {
    Preferences* store = prefs();
    if (!store) return;
    const SavedRanges ranges(*this);
    for (const SavedStateKey& entry : SavedState::Keys()) {
        const std::optional<IntRange> range = ranges.Of(entry.key);
        // An absent key is left absent, so it goes on reading as its default and nothing is stored
        // for it.
        if (entry.type != PrefType::Int || !range || !store->HasKey(entry.key)) continue;
        // Read as a long long so that a stored number too big for an int can still be compared and
        // logged before it is narrowed.
        const long long stored = store->GetWideInt(entry.key, entry.intDefault);
        if (range->Holds(stored)) continue;
        const int nearest = range->Nearest(stored);
        Log::Warning("saved " + std::string(entry.key) + " " + std::to_string(stored) + " is outside " +
                     range->Text() + "; reading " + std::to_string(nearest));
        (void)store->SetInt(entry.key, nearest);
    }
}

// Corrects pd in memory only; the stored text keeps the old numbers until SavePlayerData writes
// the record again.
void DataHandler::KeepRecordInRange() {
    const SavedRanges ranges(*this);
    const auto keep = [](int& value, const IntRange& range, const char* name) {
        if (range.Holds(value)) return;
        const int nearest = range.Nearest(value);
        Log::Warning(std::string("PlayerDataString: ") + name + " " + std::to_string(value) + " is outside " +
                     range.Text() + "; reading " + std::to_string(nearest));
        value = nearest;
    };
    keep(pd.CurrentVehicle, ranges.vehicle(), "CurrentVehicle");
    keep(pd.CurrentCarryingCapacityPlayer, ranges.capacity(), "CurrentCarryingCapacityPlayer");
}

void DataHandler::GetPlayerData() {
    const std::string stored = PlayerDataString;
    // Start from on foot with the default capacity of 5, so a record that cannot be read leaves
    // nothing behind from an earlier load and RebuildRecord has a base to work on.
    pd = PlayerData{0, DefaultPlayerCapacity};
    bool read = false;
    if (!stored.empty()) {
        std::string why;
        if (auto parsed = PlayerData::FromJson(stored, &why)) {
            pd = *parsed;
            KeepRecordInRange();
            read = true;
        } else {
            // Read as a fresh record; the stored text stays as it is until the next save.
            Log::Warning("PlayerDataString ignored (" + Log::Quote(why) + "): " + Log::Quote(stored));
        }
    }
    // Reached with an empty text as well as a refused one, so a fresh game passes through here
    // too.
    if (!read) RebuildRecord();
    if (PlayerHandler* player = PlayerHandler::Instance.get()) {
        player->currentFoodCapacity = pd.CurrentCarryingCapacityPlayer;
    } else {
        Log::Warning("DataHandler: no PlayerHandler registered to receive the carrying capacity");
    }
}

// A lost record must not leave the courier on foot with a vehicle that can be neither used nor
// bought again: the highest owned vehicle becomes current with the capacity its level gives.
// Without a vehicle the courier keeps the carrying levels bought on foot.
void DataHandler::RebuildRecord() {
    // Counts down so that the highest slot wins: with slots 2 and 4 owned, slot 4 becomes current.
    // A negative level means not owned, while level 0 is an owned vehicle.
    for (int slot = 6; slot >= 1; --slot) {
        const int level = VehicleLevel(slot);
        if (level < 0) continue;
        pd.CurrentVehicle = slot;
        // Slots count from 1 and the table from 0, so slot 4 reads entry 3. When the table is too
        // short for the slot, the capacity stays at the default.
        if (slot <= static_cast<int>(vehicleClass.size())) {
            pd.CurrentCarryingCapacityPlayer =
                UpgradeLevel::VehicleCapacity(vehicleClass[static_cast<size_t>(slot - 1)], level);
        }
        Log::Warning("PlayerDataString rebuilt from vehicle slot " + std::to_string(slot));
        return;
    }
    const int bought = UpgradeLevel::RowsBought(carryingCapacityListPlayer, PlayerCapacityUpgradeInt);
    // With nothing bought the defaults already set are right, and no rebuild is logged.
    if (bought == 0) return;
    // The table's capacity is added to the default: if the levels bought give 3, the courier
    // carries 5 + 3 = 8.
    pd.CurrentCarryingCapacityPlayer =
        DefaultPlayerCapacity + UpgradeLevel::Capacity(carryingCapacityListPlayer, bought);
    Log::Warning("PlayerDataString rebuilt from carrying level " + std::to_string(bought));
}

// Only the capacity is refreshed here, from the live player; a change of vehicle must already be
// in pd.CurrentVehicle. Without a player the capacity last held in pd is written.
void DataHandler::SavePlayerData() {
    if (PlayerHandler* player = PlayerHandler::Instance.get()) {
        pd.CurrentCarryingCapacityPlayer = player->currentFoodCapacity;
    }
    PlayerDataString = pd.ToJson();
}

// Gives a pointer to a member, not a value, so that VehicleLevel and SetVehicleLevel share one
// mapping from slot to key.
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
        // Assigning through the property writes to the store at once, and the level is passed on
        // as given, without a range check.
        this->*key = level;
    } else {
        Log::Warning("SetVehicleLevel: no vehicle slot " + std::to_string(slot));
    }
}
