#pragma once
// A scene with a portrait screen-space canvas at one pixel per canvas unit, and helpers that
// place widgets by their bottom-left corner and turn canvas points into pointer pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"

struct UiTestScene {
    static constexpr float kHeight = 1920.0f;

    Scene scene;
    FrameLoop loop{scene};
    UiRoot root;
    GameObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    UiEventSystem events{scene};
    std::vector<std::string> clicks;  // names of the buttons clicked, in order

    UiTestScene() { scene.Provide<UiRoot>(&root); }

    // A widget of `size` whose bottom-left corner is at `min` in its parent's rect.
    RectTransform& Widget(const std::string& name, glm::vec2 min, glm::vec2 size,
                          GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, &(parent ? *parent : canvasObject).transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = min;
        rect.sizeDelta = size;
        return rect;
    }
    // A widget with an image and a button that records its clicks by object name.
    Button& ButtonWidget(const std::string& name, glm::vec2 min, glm::vec2 size,
                         GameObject* parent = nullptr) {
        GameObject& o = Widget(name, min, size, parent).gameObject();
        o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        button.onClick = [this, name] { clicks.push_back(name); };
        return button;
    }
    // Press and release at a canvas point; the name clicked, or "" for none.
    std::string ClickAt(glm::vec2 canvasPoint) {
        clicks.clear();
        events.PointerDown(Px(canvasPoint));
        events.PointerUp(Px(canvasPoint));
        EXPECT_LE(clicks.size(), 1u);
        return clicks.empty() ? std::string() : clicks.back();
    }
    [[nodiscard]] static glm::vec2 Px(glm::vec2 canvasPoint) {
        return {canvasPoint.x, kHeight - canvasPoint.y};
    }
};

inline void ExpectRect(const UiRect& actual, glm::vec2 min, glm::vec2 max, const std::string& what = {}) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, max.y, 1e-3f) << what;
}
