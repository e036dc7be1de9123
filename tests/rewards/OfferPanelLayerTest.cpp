// The offer panels, the shop and the advert card are modal on the fixture city: while one is up, no
// button of the game screen under it can be hit, whichever builder made that button and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "platform/LocalAdNetwork.h"
#include "world/CityTestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Layers : ::testing::Test {
    CityTest::CityScene city;

    void SetUp() override {
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        city.scene.Service<UiRoot>()->screenSize = {364.0f, 648.0f};  // a phone-shaped window
        city.runtime.loop().RunFor(6.0f, kFrame);                     // the splash gone
        ui().gameplayAdScreen->SetActive(true);  // every game-screen button up, as later in a game
        ui().gameplayShopScreen->SetActive(true);
        city.runtime.loop().RunFor(kFrame, kFrame);
    }
    UIManager& ui() { return *UIManager::Instance; }
    UiEventSystem& events() { return *city.scene.Service<UiEventSystem>(); }
    // The active buttons that are not part of `cover`.
    std::vector<Button*> ButtonsOutside(const GameObject& cover) {
        std::vector<Button*> out;
        for (Button* b : city.scene.FindObjectsOfType<Button>()) {
            if (!b->gameObject().activeInHierarchy()) continue;
            bool inside = false;
            for (const Transform* t = &b->transform(); t && !inside; t = t->parent())
                inside = t == &cover.transform();
            if (!inside) out.push_back(b);
        }
        return out;
    }
    // The buttons of `under` that a click at their centre still reaches with `cover` up.
    std::vector<std::string> Reachable(const std::vector<Button*>& under) {
        std::vector<std::string> out;
        for (Button* b : under) {
            const glm::vec2 centre = b->gameObject().GetComponent<RectTransform>()->ScreenRect().center();
            if (events().ButtonAt(centre) == b) out.push_back(b->gameObject().name);
        }
        return out;
    }
};

TEST_F(Layers, NoGameScreenButtonIsReachableThroughAnOfferPanelOrTheShop) {
    const Ref<GameObject> covers[] = {ui().offers.coin2XCoinPanel, ui().offers.superDeliveryPanel,
                                      ui().offers.autoRefillPanel, ui().offers.shopScreen};
    for (const Ref<GameObject>& cover : covers) {
        const std::vector<Button*> under = ButtonsOutside(*cover);
        ASSERT_FALSE(Reachable(under).empty()) << "the buttons are there to be hit while nothing covers them";
        cover->SetActive(true);
        EXPECT_EQ(Reachable(under), std::vector<std::string>{}) << cover->name;
        cover->SetActive(false);
    }
}

TEST_F(Layers, TheAdvertCardCoversTheOfferPanelThatAskedForIt) {
    GameObject& card = *city.scene.FindObjectsOfType<LocalAdNetwork>().front()->advertCard;
    ui().offers.shopScreen->SetActive(true);
    const std::vector<Button*> under = ButtonsOutside(card);
    card.SetActive(true);
    EXPECT_EQ(Reachable(under), std::vector<std::string>{});
}

}  // namespace
