#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/CameraFollower.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"
#include "progression/MapHandler.h"
#include "progression/VFXCoins.h"
#include "rewards/AdManager.h"
#include "rewards/OfflineIncomeHandler.h"
#include "scenario/Playthrough.h"
#include "staff/StaffHandler.h"
#include "world/CityInfo.h"
TEST(Singletons, ALaterInstanceIsIgnoredButASecondAdManagerRemovesItself) {
    Scene scene;
    FrameLoop loop(scene);
    scene.BeginLoad();
    auto& first = scene.CreateObject("gm1").AddComponent<GameManager>();
    auto& second = scene.CreateObject("gm2").AddComponent<GameManager>();
    auto& ads = scene.CreateObject("ads1").AddComponent<AdManager>();
    // Held through a Ref, which tests false once the object is destroyed, where a plain reference
    // would dangle.
    Ref<GameObject> extraAds(scene.CreateObject("ads2"));
    extraAds->AddComponent<AdManager>();
    scene.EndLoad();
    loop.RunFrame(1.0f / 60);

    EXPECT_EQ(GameManager::Instance.get(), &first);
    EXPECT_TRUE(second.gameObject().activeInHierarchy()) << "ignored, not removed";
    EXPECT_EQ(AdManager::instance.get(), &ads);
    EXPECT_FALSE(extraAds) << "the second ad service removed its own object";
}

TEST(Singletons, ATornDownSceneLeavesTheSlotsEmpty) {
    {
        Scene scene;
        scene.CreateObject("gm").AddComponent<GameManager>();
        EXPECT_TRUE(GameManager::Instance);
    }
    EXPECT_FALSE(GameManager::Instance);
    // If the old scene had left its slot filled, this manager would count as a later instance and
    // be ignored.
    Scene next;
    auto& gm = next.CreateObject("gm").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance.get(), &gm);
}

namespace {

// What a minute of play leaves behind: the state dump, the warnings and errors logged, and
// whether the ad network's banner came up.
struct Outcome {
    nlohmann::ordered_json dump;
    std::vector<std::string> complaints;
    bool banner = false;
};

// A player's first minute on the fixture city, with `extra` placed in the scene as it starts:
// a walk to the first restaurant for food, the shop's coin ad watched to its end, then waiting
// past the minute at which the game stores its quit time.
Outcome PlayAMinute(const std::function<void(GameObject&)>& extra) {
    Outcome out;
    LogCapture log;
    Playthrough play;
    std::string error;
    std::optional<BuildSettings> settings =
        BuildSettings::Load(CityTest::Assets() / "build-settings.json", &error);
    EXPECT_TRUE(settings) << error;
    if (settings) play.city.scene.Provide<BuildSettings>(&*settings);
    play.city.runtime.clock().Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23});
    EXPECT_TRUE(play.Load(&error)) << error;
    Scene& scene = play.city.scene;
    if (extra) extra(scene.CreateObject("Second"));
    play.Wait(2.5f);
    const glm::vec3 start = play.position();
    play.WalkTo(CityInfo::Restaurants(scene).front().pickup);
    play.Wait(3.0f);
    play.WalkTo(start);
    play.ui().gameplayShopScreen->SetActive(true);
    UiEventSystem& ui = *scene.Service<UiEventSystem>();
    EXPECT_TRUE(ui.ClickByName("ShopButtonClick"));
    play.Wait(0.5f);
    EXPECT_TRUE(ui.ClickByName("ShowAdsForCoin"));
    play.Wait(static_cast<float>(scene.FindObjectsOfType<LocalAdNetwork>().front()->advertSeconds) + 1.0f);
    EXPECT_TRUE(ui.ClickByName("ShopButtonBackClick"));
    play.Wait(OfflineIncomeHandler::kQuitTimeRefreshSeconds + 1.0f - scene.time());
    out.dump = StateDump::Build(scene);
    out.dump.erase("time");  // the walk may take a frame more or less; everything else must match
    out.dump.erase("frame");
    for (const LogCapture::Line& line : log.lines()) {
        if (line.level != LogLevel::Info && line.text.find("'Second'") == std::string::npos)
            out.complaints.push_back(line.text);
    }
    out.banner = scene.FindObjectsOfType<LocalAdNetwork>().front()->bannerShown();
    return out;
}

template <class T>
void Add(GameObject& o) {
    o.AddComponent<T>();
}

// A second instance of any manager, placed in the running scene, changes nothing a player could
// see or the save could hold.
TEST(Singletons, ASecondInstanceOfAnyManagerChangesNothing) {
    const Outcome alone = PlayAMinute({});
    ASSERT_TRUE(alone.banner);
    ASSERT_EQ(alone.dump.at("cash"), 500) << "the coin ad paid";
    const struct {
        const char* name;
        void (*add)(GameObject&);
    } managers[] = {
        {"GameManager", Add<GameManager>},
        {"DataHandler", Add<DataHandler>},
        {"PlayerHandler", Add<PlayerHandler>},
        {"UIManager", Add<UIManager>},
        {"StaffHandler", Add<StaffHandler>},
        {"AdManager", Add<AdManager>},
        {"OfflineIncomeHandler", Add<OfflineIncomeHandler>},
        {"MapHandler", Add<MapHandler>},
        {"CameraFollower", Add<CameraFollower>},
        {"SoundManager", Add<SoundManager>},
        {"VibrationManager", Add<VibrationManager>},
        {"NotificationHandler", Add<NotificationHandler>},
        {"VFXCoins", Add<VFXCoins>},
    };
    for (const auto& manager : managers) {
        const Outcome twice = PlayAMinute(manager.add);
        EXPECT_TRUE(twice.banner) << manager.name;
        EXPECT_EQ(twice.complaints, alone.complaints) << manager.name;
        const nlohmann::ordered_json diff = nlohmann::ordered_json::diff(alone.dump, twice.dump);
        EXPECT_TRUE(diff.empty()) << manager.name << ": " << diff.dump(1);
    }
}

}  // namespace
