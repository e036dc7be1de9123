#pragma once
// A courier with two bodies' stacks, the one shown and a hidden one, the box template with its
// food labels, a restaurant's creation area and customers, run at 100 frames a second.
#include <string>

#include "core/FoodType.h"
#include "core/GameManager.h"
#include "delivery/Customer.h"
#include "delivery/StackHandler.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"

struct StackScene {
    static constexpr float kFrame = 0.01f;
    static constexpr int kSlots = StackHandler::kVisibleBoxes;
    static constexpr float kSlotHeight = 0.3f;

    Scene scene;
    FrameLoop loop{scene};
    GameManager& gm = MakeGameManager();
    Transform& factory = MakeNode("creationArea", {5.0f, 0.0f, 0.0f});
    StackHandler& shown = MakeStack("onFoot", true);
    StackHandler& hidden = MakeStack("vehicle1", false);

    StackScene() { loop.RunFrame(kFrame); }

    GameManager& MakeGameManager() {
        auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
        manager.foodBoxTemplate = scene.CreateTemplate("FoodBox", [](GameObject& box) {
            auto& mr = box.AddComponent<MeshRenderer>();
            mr.mesh = "box";
            mr.materials = {Material{"cardboard"}};
            mr.outline = true;
        });
        for (int f = 0; f < kFoodTypeCount; ++f) {
            manager.materialOfFoodBoxes.push_back(Material{FoodTypeName(static_cast<FoodType>(f))});
        }
        return manager;
    }

    Transform& MakeNode(std::string name, glm::vec3 position, Transform* parent = nullptr) {
        Transform& node = scene.CreateObject(std::move(name), parent).transform();
        node.SetPosition(position);
        return node;
    }

    // The stack sits on its body 1 unit up; the body is shown or hidden.
    StackHandler& MakeStack(const std::string& body, bool isShown, int slots = kSlots) {
        GameObject& root = scene.CreateObject(body);
        if (!isShown) root.SetActive(false);
        GameObject& object = scene.CreateObject(body + "Stack", &root.transform());
        object.SetActive(false);  // wakes once its slots are in place
        object.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto& stack = object.AddComponent<StackHandler>();
        stack.ydiff = kSlotHeight;
        stack.boxContainer = MakeNode("boxes", {0.0f, 1.0f, 0.0f}, &object.transform());
        for (int a = 0; a < slots; ++a) {
            stack.allTransforms.emplace_back(MakeNode("slot" + std::to_string(a), {}, &object.transform()));
            stack.dummyIndex.push_back(a % 3 - 1);
        }
        object.SetActive(true);
        return stack;
    }

    Customer& MakeCustomer(int quantity) {
        GameObject& figure = scene.CreateObject("customer");
        figure.transform().SetPosition({10.0f, 0.0f, 0.0f});
        auto& customer = figure.AddComponent<Customer>();
        customer.foodQuantity = quantity;
        customer.foodContainer = MakeNode("foodContainer", {10.0f, 1.5f, 0.0f}, &figure.transform());
        return customer;
    }

    // The callers' protocol: only the shown body's stack is marked, then every stack is called.
    void Add(FoodType ft, int counts, bool isAutoRefill) {
        Mark();
        for (StackHandler* s : {&shown, &hidden}) s->AddBox(ft, counts, factory, isAutoRefill);
    }
    void Deliver(FoodType ft, const Customer& c) {
        Mark();
        for (StackHandler* s : {&shown, &hidden}) s->RemoveBox(ft, c);
    }
    void Mark() {
        shown.isActive = shown.gameObject().activeInHierarchy();
        hidden.isActive = hidden.gameObject().activeInHierarchy();
    }

    void Run(float seconds) { loop.RunFor(seconds, kFrame); }

    // The slot holding box `index` of `stack`, or -1 when it is not in one.
    [[nodiscard]] static int SlotOf(const StackHandler& stack, size_t index) {
        const Transform* parent = stack.allBoxes[index].go->transform().parent();
        for (size_t a = 0; a < stack.allTransforms.size(); ++a) {
            if (stack.allTransforms[a].get() == parent) return static_cast<int>(a);
        }
        return -1;
    }
    [[nodiscard]] static bool Outlined(const StackBoxeClass& box) {
        return box.go->GetComponent<MeshRenderer>()->outline;
    }
};
