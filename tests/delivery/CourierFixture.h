#pragma once
// A courier in an empty world with the services a real run has: saved state in memory,
// physics, pointer and joystick, stepped by the real frame loop.
#include <string>

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/Preferences.h"
#include "world/CourierBuilder.h"
#include "world/Layers.h"

struct CourierFixture {
    std::unique_ptr<Preferences> prefs = Preferences::OpenInMemory();
    Scene scene;
    PhysicsSystem physics{scene};
    PointerInput pointer;
    FloatingJoystick joystick;
    FrameLoop loop{scene, FrameLoop::Hooks{.pollInput = {},
                                           .beginFixedStep =
                                               [this](float) {
                                                   pointer.BeginFixedStep();
                                                   joystick.Sample(pointer);
                                               },
                                           .physicsStep = [this](float dt) { physics.Step(dt); },
                                           .render = {}}};
    Ref<GameObject> dragHint;

    // The courier of a bare scene: a body volume as the city gives it, nothing else authored.
    static CourierLayout BareLayout() {
        CourierLayout layout;
        layout.bodyRadius = 0.6f;
        return layout;
    }

    // `record` is the stored player record, empty for a fresh game.
    explicit CourierFixture(const std::string& record = "", CourierLayout layout = BareLayout()) {
        if (!record.empty()) prefs->SetString("PlayerDataString", record);
        scene.Provide<Preferences>(prefs.get());
        scene.Provide<PointerInput>(&pointer);
        scene.Provide<FloatingJoystick>(&joystick);
        scene.BeginLoad();
        GameObject& ui = scene.CreateObject("UIManager");
        auto& manager = ui.AddComponent<UIManager>();
        dragHint = Ref<GameObject>(scene.CreateObject("DragToMove", &ui.transform()));
        manager.dragToMoveObj = dragHint;
        scene.CreateObject("DataHandler").AddComponent<DataHandler>();
        BuildCourier(scene, glm::vec3(0.0f), layout);
        scene.EndLoad();
        loop.RunFrame(1.0f / 60);  // everyone started
    }

    PlayerHandler& player() { return *PlayerHandler::Instance; }
    glm::vec3 position() { return player().transform().position(); }
    // Holds the pointer with the stick at (h, v) for `steps` physics steps of 0.02 s.
    void Stick(float h, float v, int steps) {
        pointer.SetPointer(true, {400, 400});
        joystick.SetAxisOverride({h, v});
        for (int i = 0; i < steps; ++i) loop.RunFrame(0.02f);
    }
    void Release() {
        joystick.ClearAxisOverride();
        pointer.SetPointer(false, {400, 400});
        loop.RunFrame(0.02f);
    }
    GameObject& Wall(glm::vec3 center, glm::vec3 size) {
        GameObject& wall = scene.CreateObject("wall");
        wall.layer = Layers::Walls;
        wall.transform().SetPosition(center);
        wall.AddComponent<BoxCollider>().size = size;
        return wall;
    }
};
