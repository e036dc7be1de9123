#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "presentation/UiStyle.h"
#include "render/UiBuilder.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
};

Bounds Of(const std::vector<UiVertex>& vertices) {
    Bounds b;
    for (const UiVertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

struct UiBuilding : ::testing::Test {
    Scene scene;
    UiRoot root;
    FontAtlas font;
    Canvas* canvas = nullptr;

    void SetUp() override {
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no DejaVu font at " << kFont;
        std::string error;
        ASSERT_TRUE(font.Load(kFont, &error)) << error;
        root.screenSize = {1000.0f, 500.0f};
        scene.Provide<UiRoot>(&root);
        GameObject& o = scene.CreateObject("Canvas");
        canvas = &o.AddComponent<Canvas>();
        canvas->referenceResolution = {1000.0f, 500.0f};
        o.AddComponent<RectTransform>();
    }

    GameObject& Widget(Transform& parent, glm::vec2 size, glm::vec2 at = glm::vec2(0.0f)) {
        GameObject& o = scene.CreateObject("widget", &parent);
        auto& r = o.AddComponent<RectTransform>();
        r.sizeDelta = size;
        r.anchoredPosition = at;
        return o;
    }

    std::vector<UiVertex> Build(glm::vec2 framebuffer = {1000.0f, 500.0f}) {
        UiBuilder builder(font);
        builder.Build(scene, framebuffer);
        return builder.vertices();
    }
};

TEST_F(UiBuilding, GroupAlphasMultiplyDownAndHiddenWidgetsDrawNothing) {
    GameObject& outer = Widget(canvas->transform(), {400, 400});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Widget(outer.transform(), {200, 200});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.AddComponent<Image>().color = {1, 1, 1, 0.8f};
    Widget(canvas->transform(), {50, 50}).AddComponent<Image>().SetEnabled(false);
    GameObject& off = Widget(canvas->transform(), {50, 50});
    off.AddComponent<Image>();
    off.SetActive(false);

    const std::vector<UiVertex> vertices = Build();
    ASSERT_EQ(vertices.size(), 6u) << "one plain rect";
    for (const UiVertex& v : vertices) EXPECT_FLOAT_EQ(v.color.a, 0.2f);
    const Bounds b = Of(vertices);
    EXPECT_EQ(b.min, glm::vec2(400.0f, 150.0f));
    EXPECT_EQ(b.max, glm::vec2(600.0f, 350.0f));
}

TEST_F(UiBuilding, TextSitsInsideItsRectAsAlignedAndScalesWithTheScreen) {
    GameObject& box = Widget(canvas->transform(), {600, 100});
    Text& label = box.AddComponent<Text>();
    label.text = "Delivered";
    label.fontSize = 40.0f;
    label.color = UiStyle::kTextDark;  // dark: no drop shadow to measure around
    const float rectLeft = 200.0f, rectRight = 800.0f;

    label.alignment = UiAlign::Left;
    const Bounds left = Of(Build());
    label.alignment = UiAlign::Right;
    const Bounds right = Of(Build());
    label.alignment = UiAlign::Center;
    const Bounds centre = Of(Build());
    EXPECT_NEAR(left.min.x, rectLeft, 6.0f);
    EXPECT_NEAR(right.max.x, rectRight, 6.0f);
    EXPECT_NEAR((centre.min.x + centre.max.x) * 0.5f, 500.0f, 6.0f);
    EXPECT_GE(centre.min.y, 200.0f);
    EXPECT_LE(centre.max.y, 300.0f);
    const float height = centre.max.y - centre.min.y;
    EXPECT_GT(height, 20.0f);

    // Twice the pixels for the same canvas: everything, glyphs included, is twice as big.
    root.screenSize = {2000.0f, 1000.0f};
    const Bounds doubled = Of(Build({2000.0f, 1000.0f}));
    EXPECT_NEAR(doubled.max.y - doubled.min.y, 2.0f * height, 3.0f);
}

TEST_F(UiBuilding, LongTextWrapsAtSpacesWithinItsWidth) {
    Text& label = Widget(canvas->transform(), {300, 300}).AddComponent<Text>();
    label.text = "Buy a scooter to carry more boxes faster";
    label.fontSize = 40.0f;
    label.color = UiStyle::kTextDark;
    const Bounds b = Of(Build());
    EXPECT_GE(b.min.x, 350.0f - 1.0f);
    EXPECT_LE(b.max.x, 650.0f + 1.0f);
    EXPECT_GT(b.max.y - b.min.y, 80.0f) << "more than one line";
}

TEST_F(UiBuilding, WorldSpaceCanvasesAppearOverTheirTargetAndNotBehindTheCamera) {
    // A camera at the origin looking down -z in clip terms: points with negative z are in front.
    root.worldToClip = glm::mat4(1.0f);
    root.worldToClip[2][3] = -1.0f;  // w = -z
    GameObject& target = scene.CreateObject("customer");
    target.transform().SetPosition({0.0f, 0.0f, -2.0f});
    GameObject& bubble = scene.CreateObject("Bubble");
    Canvas& world = bubble.AddComponent<Canvas>();
    world.mode = CanvasMode::WorldSpace;
    world.referenceResolution = {1000.0f, 500.0f};
    world.worldTarget = target.transform();
    world.worldSize = {100.0f, 100.0f};
    world.worldPivot = {0.5f, 0.5f};
    bubble.AddComponent<RectTransform>();
    Widget(bubble.transform(), {100, 100}).AddComponent<Image>();

    const Bounds b = Of(Build());
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, 500.0f, 0.5f);
    EXPECT_NEAR((b.min.y + b.max.y) * 0.5f, 250.0f, 0.5f);
    target.transform().SetPosition({0.0f, 0.0f, 2.0f});
    EXPECT_TRUE(Build().empty());
}

}  // namespace
