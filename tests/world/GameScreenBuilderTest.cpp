// The map button of the game screen as the game builds it: the style's raised look, and the
// hint the first opening drops without taking the button's face with it.
#include <gtest/gtest.h>

#include <string>

#include "CityTestScene.h"
#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Image.h"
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

}  // namespace
