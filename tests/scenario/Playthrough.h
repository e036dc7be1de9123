#pragma once
// Plays the fixture city as a player would: the courier walks with the joystick along paths
// over the navigation mesh, stands in places and waits, all through the real frame loop.
#include <functional>
#include <memory>
#include <string>

#include "autoplay/CourierPilot.h"
#include "core/DataHandler.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"

struct Playthrough {
    static constexpr float kFrame = 1.0f / 60.0f;
    CityTest::CityScene city;
    CourierPilot pilot;
    std::function<void()> everyFrame;  // a check after each frame, if set

    explicit Playthrough(const std::string& savedRecord = "") {
        if (!savedRecord.empty()) city.prefs->SetString("PlayerDataString", savedRecord);
    }
    // A game started again on the saves of one that was closed.
    explicit Playthrough(std::unique_ptr<Preferences> saves) {
        city.prefs = std::move(saves);
        city.scene.Provide<Preferences>(city.prefs.get());
    }
    // Loads the fixture city, or the one given; false with the loader's message in *error.
    bool Load(std::string* error, const CityFiles& files = CityTest::FixtureFiles()) {
        const CityLoadResult loaded = city.Load(files);
        if (!loaded.ok) *error = loaded.error;
        Frames(1);
        return loaded.ok;
    }

    PlayerHandler& player() { return *PlayerHandler::Instance; }
    DataHandler& data() { return *DataHandler::Instance; }
    UIManager& ui() { return *UIManager::Instance; }
    glm::vec3 position() { return player().transform().position(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            city.runtime.loop().RunFrame(kFrame);
            if (everyFrame) everyFrame();
        }
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Walks to `goal`; false when it is not reached within `timeout` seconds.
    bool WalkTo(glm::vec3 goal, float timeout = 30.0f) {
        const NavigationSystem* nav = city.scene.Service<NavigationSystem>();
        for (float t = 0.0f; t < timeout; t += kFrame) {
            goal.y = position().y;
            const auto stick = pilot.Steer(nav ? nav->mesh() : nullptr, position(), goal, 0.3f);
            if (!stick) {
                Release();
                return true;
            }
            city.runtime.pointer().SetPointer(true, {540, 1200});
            city.runtime.joystick().SetAxisOverride(*stick);
            Frames(1);
        }
        Release();
        return false;
    }
    void Release() {
        city.runtime.joystick().ClearAxisOverride();
        city.runtime.pointer().SetPointer(false, {540, 1200});
        Frames(1);
    }

    RestaurantInfo Restaurant(const std::string& name) {
        for (const RestaurantInfo& r : CityInfo::Restaurants(city.scene)) {
            if (r.name == name) return r;
        }
        return {};
    }
    std::vector<Customer*> Customers() { return city.scene.FindObjectsOfType<Customer>(); }
    int carriedEntries() { return static_cast<int>(ui().allCreatedFoods.size()); }
};
