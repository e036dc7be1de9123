// Any text as the saved player record ("PlayerDataString"): read on its own, where a record
// that reads must save and read back the same, and then a record that reads is loaded by a
// launch of the game as at a start, with every screen opened and one load taken. A record that
// does not read starts every launch the same way (a fresh record), so it is not launched;
// PrefValuesFuzz launches any text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzGame.h"
#include "core/PlayerData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string why;
    const std::optional<PlayerData> record = PlayerData::FromJson(text, &why);
    if (!record) {
        FuzzGame::Require(!why.empty());
        return 0;
    }
    const std::optional<PlayerData> again = PlayerData::FromJson(record->ToJson(), nullptr);
    FuzzGame::Require(again && again->CurrentVehicle == record->CurrentVehicle &&
                      again->CurrentCarryingCapacityPlayer == record->CurrentCarryingCapacityPlayer);

    auto prefs = Preferences::OpenInMemory();
    FuzzGame::Require(prefs->SetString("PlayerDataString", text));
    FuzzGame::Launch game(*prefs);
    FuzzGame::PressEveryScreen(game);
    FuzzGame::TakeALoad(game);
    return 0;
}
