// The game screen built over the fixture city, read without a window: the carried-orders cards
// and where the widgets of the top of the screen land in windows of every shape.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CityTestScene.h"
#include "delivery/FoodItem.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "presentation/NotificationHandler.h"

namespace {

struct GameScreen : CityTest::CityScene {
    GameScreen() {
        EXPECT_TRUE(Load(CityTest::FixtureFiles()));
        Run(0.3f);  // the UI's start sequence has filled the counters
    }
    // The widget of that name, shown or not (the game builds one of each).
    RectTransform& Rect(const std::string& name) {
        for (const auto& o : scene.objects()) {
            if (o->name == name && o->GetComponent<RectTransform>()) return *o->GetComponent<RectTransform>();
        }
        ADD_FAILURE() << "no widget " << name;
        throw std::runtime_error(name);
    }
    void Carry(int loads) {
        for (int i = 0; i < loads; ++i) ASSERT_NE(UIManager::Instance->CreateFood(FoodType::HotDog), nullptr);
        Run(1.0f / 60.0f);
    }
};

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Show(const UiRect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) +
           ", " + std::to_string(r.max.y) + ")";
}

TEST(GameScreen, AtMostFourOrderCardsShowAndOneCardCountsTheRest) {
    struct Case {
        int loads;
        int cards;
        std::string more;  // empty: no "+N" card
    };
    const std::vector<Case> cases{{1, 1, ""}, {4, 4, ""}, {5, 4, "+1"}, {9, 4, "+5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loads) + " loads");
        GameScreen s;
        s.Carry(c.loads);
        const UIManager& ui = *UIManager::Instance;
        ASSERT_EQ(ui.allCreatedFoods.size(), static_cast<size_t>(c.loads)) << "the list itself is untouched";
        for (int i = 0; i < c.loads; ++i) {
            EXPECT_EQ(ui.allCreatedFoods[static_cast<size_t>(i)]->gameObject().activeSelf(), i < c.cards)
                << "entry " << i;
        }
        GameObject& more = s.Rect("MoreOrders").gameObject();
        EXPECT_EQ(more.activeSelf(), !c.more.empty());
        if (c.more.empty()) continue;
        EXPECT_EQ(more.GetComponentInChildren<Text>()->text, c.more);
        const UiRect last = ui.allCreatedFoods[3]->gameObject().GetComponent<RectTransform>()->Rect();
        EXPECT_LT(s.Rect("MoreOrders").Rect().max.y, last.min.y)
            << "the +N card comes after the last card shown";
    }
}

TEST(GameScreen, AnEmptiedCardBringsUpTheNextAndTheCountFollows) {
    GameScreen s;
    s.Carry(6);
    UIManager& ui = *UIManager::Instance;
    EXPECT_EQ(s.Rect("MoreOrders").gameObject().GetComponentInChildren<Text>()->text, "+2");
    // As a delivery that empties an entry does: out of the list, its element destroyed.
    const Ref<FoodItem> fifth = ui.allCreatedFoods[4];
    for (int i = 0; i < 2; ++i) {
        s.scene.Destroy(ui.allCreatedFoods.front()->gameObject());
        ui.allCreatedFoods.erase(ui.allCreatedFoods.begin());
    }
    s.Run(1.0f / 60.0f);
    EXPECT_TRUE(fifth->gameObject().activeSelf()) << "a hidden entry moves up into the cards";
    EXPECT_FALSE(s.Rect("MoreOrders").gameObject().activeSelf());
}

// The counters, the settings gear, the resting toast and the order cards keep apart and on the
// screen in portrait, landscape and a window narrower than the phone's shape.
TEST(GameScreen, TheTopOfTheScreenNeverOverlapsInAnyWindow) {
    const std::vector<glm::vec2> windows{{240, 427}, {240, 648}, {364, 648}, {720, 1280}, {1280, 720}};
    GameScreen s;
    s.Carry(9);
    NotificationHandler::Instance->ShowNotification("Not enough coins!");
    s.Run(0.5f);  // slid in, resting
    ASSERT_FLOAT_EQ(s.Rect("Toast").anchoredPosition.y, NotificationHandler::kShownY);
    UiRoot& root = *s.scene.Service<UiRoot>();
    for (const glm::vec2 window : windows) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        root.screenSize = window;
        struct Named {
            std::string name;
            UiRect rect;
        };
        std::vector<Named> widgets{{"cash", s.Rect("CashCounter").ScreenRect()},
                                   {"tip", s.Rect("TipCounter").ScreenRect()},
                                   {"gear", s.Rect("SettingButton").ScreenRect()},
                                   {"+N", s.Rect("MoreOrders").ScreenRect()}};
        for (int i = 0; i < 4; ++i) {
            widgets.push_back(
                {"card " + std::to_string(i), UIManager::Instance->allCreatedFoods[static_cast<size_t>(i)]
                                                  ->gameObject()
                                                  .GetComponent<RectTransform>()
                                                  ->ScreenRect()});
        }
        const UiRect screen{{0, 0}, window};
        for (size_t i = 0; i < widgets.size(); ++i) {
            const UiRect& r = widgets[i].rect;
            EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= window.x && r.max.y <= window.y)
                << widgets[i].name << " leaves the screen: " << Show(r);
            for (size_t j = i + 1; j < widgets.size(); ++j) {
                EXPECT_FALSE(Overlap(r, widgets[j].rect)) << widgets[i].name << " " << Show(r) << " covers "
                                                          << widgets[j].name << " " << Show(widgets[j].rect);
            }
        }
        // The toast may pass over the cards, never over the counters or the gear.
        const UiRect toast = s.Rect("Toast").ScreenRect();
        EXPECT_TRUE(Overlap(toast, screen));
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(Overlap(toast, widgets[i].rect))
                << "the toast " << Show(toast) << " covers " << widgets[i].name;
        }
    }
}

}  // namespace
