// The game screen's buttons as the game builds them: the map button's raised look, the hint its
// first opening drops without taking the button's face with it, and every panel over them.
#include <gtest/gtest.h>

#include <string>

#include "CityTestScene.h"
#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "presentation/UiStyle.h"

namespace {

GameObject* Child(GameObject& parent, const std::string& name) {
    for (Transform* child : parent.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
    }
    return nullptr;
}

TEST(GameScreenMapButton, StandsOutOnTheStreetAndItsFirstOpeningDropsOnlyTheHint) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(0.3f);
    UIManager& ui = *UIManager::Instance;
    ASSERT_TRUE(ui.mapButtonHomeScreen);
    GameObject& button = *ui.mapButtonHomeScreen;
    button.SetActive(true);
    GameObject* face = Child(button, "Face");
    GameObject* hint = Child(button, "Hint");
    ASSERT_NE(face, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(button.GetComponent<Image>()->color, UiStyle::kButtonShade);
    EXPECT_EQ(face->GetComponent<Image>()->color, UiStyle::kButtonFace);
    GameObject* icon = Child(*face, "Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<Image>()->sprite.iconId, IconId(UiIcon::Map));

    DataHandler::Instance->MapIntroInt = 0;
    hint->SetActive(true);
    ui.MapButtonClick();
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(face->activeSelf()) << "the opening must not hide the face and its map";
    EXPECT_TRUE(ui.mapScreen->activeSelf());
}

// A panel that opens over the game screen covers its buttons: it is drawn over them, and a
// press where a button shows through would reach the street's button, not the panel.
TEST(GameScreenButtons, EveryPanelCoversTheHubAndMapButtons) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(8.0f);  // past the splash
    UIManager& ui = *UIManager::Instance;
    ui.mapButtonHomeScreen->SetActive(true);
    const UiEventSystem& events = *s.scene.Service<UiEventSystem>();
    struct Case {
        const char* name;
        Ref<GameObject> panel;
    };
    for (const Case& c : {Case{"shop", ui.offers.shopScreen}, Case{"double coins", ui.offers.coin2XCoinPanel},
                          Case{"auto refill", ui.offers.autoRefillPanel}, Case{"settings", ui.settingScreen},
                          Case{"hub", ui.hub.dilevryHubScreen}, Case{"party order", ui.partyOrderAdPanel},
                          Case{"VIP", ui.vipAdPanel}, Case{"speed-up", ui.speedUpAdPanel}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.panel);
        c.panel->SetActive(true);
        for (const char* button : {"UpgradeButtonClick", "MapButtonClick"}) {
            GameObject* found = s.scene.Find(button);
            ASSERT_NE(found, nullptr) << button;
            const glm::vec2 at = found->GetComponent<RectTransform>()->ScreenRect().center();
            if (!c.panel->GetComponent<RectTransform>()->ScreenRect().Contains(at)) continue;  // beside it
            const Button* hit = events.ButtonAt(at);
            EXPECT_FALSE(hit && &hit->gameObject() == found) << button << " shows through";
        }
        c.panel->SetActive(false);
    }
}

}  // namespace
