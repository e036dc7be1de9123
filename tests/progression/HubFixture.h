#pragma once
// The fixture city with its hub: presses go through the hub's buttons by name, as a script's or
// the mouse's would, and the sounds and toasts of each press can be read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/ui/UiEventSystem.h"
#include "presentation/NotificationHandler.h"
#include "world/CityTestScene.h"

struct HubFixture : ::testing::Test {
    CityTest::CityScene city;

    void SetUp() override {
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        city.Run(0.5f);
    }
    DataHandler& data() { return *DataHandler::Instance; }
    UIManager& ui() { return *UIManager::Instance; }
    PlayerHandler& player() { return *PlayerHandler::Instance; }

    // Opens the hub on the tab of `tabButton`.
    void Open(const char* tabButton) {
        ASSERT_TRUE(Click("UpgradeButtonClick"));
        ASSERT_TRUE(Click(tabButton));
    }
    bool Click(const std::string& name) { return city.scene.Service<UiEventSystem>()->ClickByName(name); }
    // Presses a button with the audio log cleared first, so sounds() holds this press's only.
    void Press(const std::string& name) {
        city.scene.Service<NullAudioOutput>()->Clear();
        toastsBefore = NotificationHandler::Instance->shown().size();
        EXPECT_TRUE(Click(name)) << name;
    }
    std::vector<std::string> sounds() { return city.scene.Service<NullAudioOutput>()->clipNames(); }
    // The toast of the last press, empty when it showed none.
    std::string toast() {
        const auto& shown = NotificationHandler::Instance->shown();
        return shown.size() > toastsBefore ? shown.back() : std::string();
    }
    static std::string text(const Ref<Text>& label) { return label ? label->text : "<none>"; }
    static bool shown(const Ref<Text>& label) { return label && label->gameObject().activeSelf(); }

    size_t toastsBefore = 0;
};
