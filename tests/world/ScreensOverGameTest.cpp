// The hub and the map open over the game screen: a refusal's toast, resting under the game's
// counters, keeps clear of everything they show, in portrait and landscape windows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CityTestScene.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "presentation/NotificationHandler.h"

namespace {

// Strict comparisons let edges touch: spans 0 to 10 and 10 to 20 fail 10 < 10 and do not overlap.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(ScreensOverGame, TheRestingToastCoversNothingOfTheHubOrTheMap) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(0.3f);
    UIManager& ui = *UIManager::Instance;
    ui.UpgradeButtonClick();
    ui.MapButtonClick();
    NotificationHandler::Instance->ShowNotification("Not enough coins!");
    // Gives the toast time to slide in; the check against kShownY below confirms that it has come
    // to rest.
    s.Run(0.5f);
    // Gathers the name and screen rectangle of the active widgets under a screen. It is called
    // again for each window, because the rectangles depend on the root's screenSize.
    const auto rects = [&s](GameObject& screen) {
        std::vector<std::pair<std::string, UiRect>> out;
        std::vector<Transform*> nodes;
        CityTest::Collect(screen.transform(), nodes);
        for (Transform* t : nodes) {
            if (t == &screen.transform()) continue;  // the dim behind the card
            if (auto* rect = t->gameObject().GetComponent<RectTransform>();
                rect && t->gameObject().activeSelf())
                out.emplace_back(t->gameObject().name, rect->ScreenRect());
        }
        return out;
    };
    RectTransform* toast = nullptr;
    for (const auto& o : s.scene.objects()) {
        if (o->name == "Toast") toast = o->GetComponent<RectTransform>();
    }
    ASSERT_NE(toast, nullptr);
    ASSERT_FLOAT_EQ(toast->anchoredPosition.y, NotificationHandler::kShownY);
    UiRoot& root = *s.scene.Service<UiRoot>();
    for (const glm::vec2 window : {glm::vec2(364, 648), glm::vec2(1280, 720)}) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        // Set before any rectangle is read, so the toast and the widgets are measured in the same
        // window.
        root.screenSize = window;
        const UiRect resting = toast->ScreenRect();
        for (GameObject* screen : {ui.hub.dilevryHubScreen.get(), ui.mapScreen.get()}) {
            ASSERT_NE(screen, nullptr);
            const auto all = rects(*screen);
            // With an empty list the loop below would pass without comparing anything, so more
            // than ten widgets have to be found first.
            EXPECT_GT(all.size(), 10u);
            for (const auto& [name, rect] : all) {
                EXPECT_FALSE(Overlap(resting, rect)) << "the toast covers " << name << " of " << screen->name;
            }
        }
    }
}

}  // namespace
