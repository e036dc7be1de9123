#pragma once
// What the fuzz targets share: a quiet log, a temporary folder of the process's own, and a
// launch of the fixture city over a given save, as the game starts it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/GameRuntime.h"
#include "delivery/FactoryHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "platform/AdsMode.h"
#include "world/CityFiles.h"
#include "world/GameSceneBuilder.h"

namespace FuzzGame {

// Every input logs warnings about itself; only errors are worth a look while fuzzing.
inline void QuietLog() {
    Log::SetConsoleLevel(LogLevel::Error);
}

// The fuzzer reports an abort together with the input that caused it.
inline void Require(bool ok) {
    if (!ok) std::abort();
}

// A folder for this process alone, removed at exit (parallel fuzzing jobs each get one).
inline const std::filesystem::path& TempFolder() {
    struct Folder {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("courier-fuzz-" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(dir); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    };
    static const Folder folder;
    return folder.dir;
}

inline CityFiles FixtureFiles() {
    const std::filesystem::path assets = COURIER_ASSETS_DIR;
    return {assets / "fixture-city.json", assets / "fixture-tuning.json", {}};
}

// A city started over `prefs`: every Awake and Start, then the first frames, enough for the
// delayed start-up calls (0.2 s) to run. Without files it is the fixture city, whose navigation
// mesh is cached after the first launch, so a launch costs the scene and not the mesh.
// The ad network runs in `ads`, as --ads would choose.
struct Launch {
    AdsMode ads = AdsMode::Normal;  // before the scene: its network reads it until the end
    Scene scene;
    GameRuntime runtime{scene};
    CityLoadResult loaded;

    Launch(Preferences& prefs, const CityFiles& files, AdsMode mode = AdsMode::Normal) : ads(mode) {
        scene.Provide<Preferences>(&prefs);
        scene.Provide<AdsMode>(&ads);
        loaded = BuildGameScene(scene, files);
        if (loaded.ok) runtime.loop().RunFor(0.25f, 1.0f / 60.0f);
    }
    explicit Launch(Preferences& prefs, AdsMode mode = AdsMode::Normal)
        : Launch(prefs, CachedFixture(), mode) {
        Require(loaded.ok);
    }

private:
    static CityFiles CachedFixture() {
        CityFiles files = FixtureFiles();
        files.navCacheDir = TempFolder() / "nav";
        return files;
    }
};

// Every screen that shows saved values, opened as a player's presses would, and every purchase
// tried once: the hub's rows and prices read the stored levels and totals, the map the district
// count, the settings their flags.
inline void PressEveryScreen(Launch& game) {
    UIManager* ui = UIManager::Instance.get();
    Require(ui != nullptr);
    void (UIManager::*const presses[])() = {
        &UIManager::UpgradeButtonClick,
        &UIManager::PlayerContainsButton,
        &UIManager::CarryingCapacityUpgradeButton,
        &UIManager::StaleCapacityUpgradeButton,
        &UIManager::CountDownCapacityUpgradeButton,
        &UIManager::StaffContainsButton,
        &UIManager::EmployeeStaffUpgradeButton,
        &UIManager::StaleTimeStaffUpgradeButton,
        &UIManager::CountDownStaffUpgradeButton,
        &UIManager::VehicleContainsButton,
        &UIManager::SkateBoardUpgradeButton,
        &UIManager::MotorCycleUpgradeButton,
        &UIManager::ScooterUpgradeButton,
        &UIManager::BikeUpgradeButton,
        &UIManager::CarUpgradeButton,
        &UIManager::VanUpgradeButton,
        &UIManager::DilevryHubBackButton,
        &UIManager::MapButtonClick,
        &UIManager::MapCloseButtonClick,
        &UIManager::SettingButton,
        &UIManager::SettingSoundButton,
        &UIManager::SettingVibrationButton,
        &UIManager::SettingCloseButton,
    };
    for (void (UIManager::*press)() : presses) {
        (ui->*press)();
        game.runtime.loop().RunFrame(1.0f / 60.0f);
    }
    game.runtime.loop().RunFor(0.5f, 1.0f / 60.0f);
}

// Every way through the rewarded offers and the offline panel, as a player's presses would take
// them: each offer's ad is asked for and given time to pay (or fail, or close unpaid, as the
// network's mode has it), then closed; the offline panel's double is asked for, then declined.
// The amounts come from the saved rates, totals and times.
inline void PressEveryOffer(Launch& game) {
    UIManager* ui = UIManager::Instance.get();
    Require(ui != nullptr);
    // The network starts and loads in about two seconds; an ad then plays for five.
    constexpr float kAdSeconds = 8.0f;
    constexpr float kStep = 1.0f / 30.0f;
    const struct {
        void (UIManager::*button)();
        float seconds;  // of play after the press
    } presses[] = {
        {&UIManager::Offline2XRewardClick, kAdSeconds},
        {&UIManager::OfflineINcomeNoThanksClick, kStep},
        {&UIManager::GamePlay2XCoinsClick, kStep},
        {&UIManager::WatchAdFor2XCoins, kAdSeconds},
        {&UIManager::Coin2xBackButton, kStep},
        {&UIManager::GamePlaySuperDeliveryBtnClick, kStep},
        {&UIManager::WatchAdForSuperDelivery, kAdSeconds},
        {&UIManager::SuperDeliveryBackButton, kStep},
        {&UIManager::AutoRefillAdHomeClick, kStep},
        {&UIManager::AutoRefillAdBtnClick, kAdSeconds},
        {&UIManager::AutoRefillBackClick, kStep},
        {&UIManager::ShopButtonClick, kStep},
        {&UIManager::ShopButtonBackClick, 1.0f},
    };
    for (const auto& press : presses) {
        (ui->*press.button)();
        game.runtime.loop().RunFor(press.seconds, kStep);
    }
}

// One load from the first open restaurant, as a full pickup bar hands it over: the carried order
// and the boxes on the stack take the saved carrying capacity.
inline void TakeALoad(Launch& game) {
    for (FactoryHandler* restaurant : game.scene.FindObjectsOfType<FactoryHandler>()) {
        if (!restaurant->gameObject().activeInHierarchy()) continue;
        restaurant->CreateFood(false);
        game.runtime.loop().RunFor(1.0f, 1.0f / 60.0f);
        return;
    }
}

}  // namespace FuzzGame
