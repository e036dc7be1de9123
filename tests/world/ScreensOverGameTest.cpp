// The hub and the map open over the game screen: a refusal's toast, resting under the game's
// counters, keeps clear of everything they show, in portrait and landscape windows, and draws
// over every panel, banner and the advert card.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CityTestScene.h"
#include "delivery/FactoryHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/NotificationHandler.h"
#include "rewards/OfflineIncomeHandler.h"

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail on 10 < 10. Both axes have to overlap for the result to be true.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Both screens are opened before the toast is raised, then each window size is set on the UI root
// and the rectangles are read again. No frame runs between setting a size and reading, so the
// check relies on ScreenRect following screenSize directly.
TEST(ScreensOverGame, TheRestingToastCoversNothingOfTheHubOrTheMap) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(0.3f);
    UIManager& ui = *UIManager::Instance;
    ui.UpgradeButtonClick();
    ui.MapButtonClick();
    NotificationHandler::Instance->ShowNotification("Not enough coins!");
    s.Run(0.5f);
    // Takes the name and screen rectangle of each node below the screen that has a RectTransform
    // and is switched on. The test is on the node's own flag, so a hidden parent does not by
    // itself leave its children out. It has to be called again after every change of window size.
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
    // Without this check a toast still off its resting place could miss every widget and let the
    // loop below pass for the wrong reason.
    ASSERT_FLOAT_EQ(toast->anchoredPosition.y, NotificationHandler::kShownY);
    UiRoot& root = *s.scene.Service<UiRoot>();
    for (const glm::vec2 window : {glm::vec2(364, 648), glm::vec2(1280, 720)}) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        root.screenSize = window;
        const UiRect resting = toast->ScreenRect();
        for (GameObject* screen : {ui.hub.dilevryHubScreen.get(), ui.mapScreen.get()}) {
            ASSERT_NE(screen, nullptr);
            const auto all = rects(*screen);
            // Guards against an empty pass: with few or no rectangles collected, the loop below
            // would have next to nothing to compare.
            EXPECT_GT(all.size(), 10u);
            for (const auto& [name, rect] : all) {
                EXPECT_FALSE(Overlap(resting, rect)) << "the toast covers " << name << " of " << screen->name;
            }
        }
    }
}

// Every widget the UI draws this frame, first drawn first, as the renderer walks them.
std::vector<const GameObject*> DrawOrder(const Scene& scene) {
    // A widget's index here is its layer: canvases come in draw order and each adds its own
    // widgets in draw order, so a higher index is painted later and lies over a lower one where
    // they meet.
    std::vector<const GameObject*> order;
    std::vector<RectTransform*> widgets;
    for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
        // The vector is reused for each canvas. Emptying it first keeps the widgets of the canvas
        // before from being pushed into the order a second time.
        widgets.clear();
        canvas->CollectInDrawOrder(widgets);
        for (const RectTransform* w : widgets) order.push_back(&w->gameObject());
    }
    return order;
}

// Climbs the parents from the object itself, so a panel counts as being under itself and its own
// background is included in the layer checks. The climb ends with false once there is no parent
// left.
bool Under(const GameObject& object, const GameObject& root) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (t == &root.transform()) return true;
    }
    return false;
}

// Where the toast comes in the draw order against the last drawn widget of `panel`.
struct Layering {
    // Signed, so that -1 can mean "not drawn" and still compare below every real index.
    std::ptrdiff_t toast = -1, panelLast = -1;
};
// Both fields are overwritten as the walk goes on, so each ends at its last match. For an order of
// panel, panel button, Toast the result is toast 2 and panelLast 1, which puts the toast on top.
Layering LayeringOf(const Scene& scene, const GameObject& panel) {
    Layering l;
    const std::vector<const GameObject*> order = DrawOrder(scene);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->name == "Toast") l.toast = static_cast<std::ptrdiff_t>(i);
        if (Under(*order[i], panel)) l.panelLast = static_cast<std::ptrdiff_t>(i);
    }
    return l;
}

TEST(ScreensOverGame, AToastDrawsOverEveryPanelBannerAndTheAdvertCard) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(8.0f);  // past the splash
    UIManager& ui = *UIManager::Instance;
    struct Case {
        const char* name;
        Ref<GameObject> panel;
    };
    const Case cases[] = {
        {"hub", ui.hub.dilevryHubScreen},
        {"shop", ui.offers.shopScreen},
        {"double coins", ui.offers.coin2XCoinPanel},
        {"super delivery", ui.offers.superDeliveryPanel},
        {"auto refill", ui.offers.autoRefillPanel},
        {"map", ui.mapScreen},
        {"settings", ui.settingScreen},
        {"party order", ui.partyOrderAdPanel},
        {"VIP", ui.vipAdPanel},
        {"speed-up", ui.speedUpAdPanel},
        {"offline income", OfflineIncomeHandler::inst->offlineIncomePanel},
        {"advert card", s.scene.FindObjectsOfType<LocalAdNetwork>().front()->advertCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.panel);
        // Each case opens one panel, raises a toast of its own and runs half a second before the
        // order is read, so the layers are measured with both on the screen.
        c.panel->SetActive(true);
        NotificationHandler::Instance->ShowNotification("Not enough coins!");
        s.Run(0.5f);
        const Layering l = LayeringOf(s.scene, *c.panel);
        ASSERT_GE(l.toast, 0) << "no toast drawn";
        // Needed before the comparison: a panel that is not drawn leaves panelLast at -1, and any
        // drawn toast would then beat it.
        ASSERT_GE(l.panelLast, 0) << "the panel is not drawn";
        EXPECT_GT(l.toast, l.panelLast) << "the toast is drawn under the panel";
        // Closed again so that the next case is measured without this panel still open.
        c.panel->SetActive(false);
    }
}

// As found: three orders carried, the auto refill's offer opened and its watch button pressed.
TEST(ScreensOverGame, TheAutoRefillsRefusalDrawsOverItsPanel) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(8.0f);
    UIManager& ui = *UIManager::Instance;
    FactoryHandler& stand = *s.scene.FindObjectsOfType<FactoryHandler>().front();
    for (int load = 0; load < 3; ++load) stand.CreateFood(false);
    // The refusal expected below names a limit of 3, so the setup has to have put exactly three
    // entries in the list before the offer is tried.
    ASSERT_EQ(ui.allCreatedFoods.size(), 3u);
    ui.gameplayAdScreen->SetActive(true);
    s.Run(0.1f);
    UiEventSystem& events = *s.scene.Service<UiEventSystem>();
    // The clicks go through the event system by button name, and their order matters: the first
    // opens the offer, the second presses the watch button on it.
    ASSERT_TRUE(events.ClickByName("AutoRefillAdHomeClick"));
    ASSERT_TRUE(events.ClickByName("AutoRefillAdBtnClick"));
    s.Run(0.5f);
    // back() on the next line needs at least one entry, so an empty list stops the test here.
    ASSERT_FALSE(NotificationHandler::Instance->shown().empty());
    EXPECT_EQ(NotificationHandler::Instance->shown().back(), "You can pick max 3 type of food!");
    const Layering l = LayeringOf(s.scene, *ui.offers.autoRefillPanel);
    // Only the panel needs its own check. If the toast were not drawn it would stay at -1, and the
    // comparison below would fail against a panelLast of 0 or more.
    ASSERT_GE(l.panelLast, 0);
    EXPECT_GT(l.toast, l.panelLast) << "the refusal is drawn under the panel's dim";
}

// As found in play: the carried-order cards drew over the open settings, a lower banner's text
// showed through an upper one, the advert card stood as a card in the middle, and a refusal's
// toast covered the first carried order.
TEST(ScreensOverGame, PanelsHideWhatIsUnderThemAndTheToastKeepsClearOfTheOrders) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(8.0f);
    UIManager& ui = *UIManager::Instance;
    FactoryHandler& stand = *s.scene.FindObjectsOfType<FactoryHandler>().front();
    stand.CreateFood(false);
    ui.settingScreen->SetActive(true);
    s.Run(0.5f);
    const std::vector<const GameObject*> order = DrawOrder(s.scene);
    // The last widget of the orders is set against the first of the settings, the strictest
    // pairing: if it holds, every order widget is drawn before any part of the settings. Settings
    // that are not drawn stay at -1 and fail the comparison too.
    std::ptrdiff_t lastCard = -1, firstSettings = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (Under(*order[i], ui.allFoodContainer->gameObject())) lastCard = static_cast<std::ptrdiff_t>(i);
        if (firstSettings < 0 && Under(*order[i], *ui.settingScreen))
            firstSettings = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(lastCard, 0) << "no carried-order card";
    EXPECT_LT(lastCard, firstSettings) << "a carried-order card draws over the settings";

    const LocalAdNetwork& ads = *s.scene.FindObjectsOfType<LocalAdNetwork>().front();
    for (const Ref<GameObject>& panel :
         {ui.settingScreen, ui.partyOrderAdPanel, ui.vipAdPanel, ui.speedUpAdPanel, ads.advertCard}) {
        SCOPED_TRACE(panel->name);
        // The alpha has to be full, since any lower value would blend the picture with what was
        // drawn before it.
        EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 1.0f) << "what is under it shows through";
    }

    ads.advertCard->SetActive(true);
    UiRoot& root = *s.scene.Service<UiRoot>();
    RectTransform* toast = nullptr;
    for (const auto& o : s.scene.objects()) {
        if (o->name == "Toast") toast = o->GetComponent<RectTransform>();
    }
    ASSERT_NE(toast, nullptr);
    // The toast is put at its resting height by hand instead of being raised and slid in. No frame
    // runs after this in the test, so no update can move it before the rectangles are read.
    toast->anchoredPosition.y = NotificationHandler::kShownY;
    const RectTransform& card = *ui.allFoodContainer->GetChild(ui.allFoodContainer->childCount() - 1)
                                     ->gameObject()
                                     .GetComponent<RectTransform>();
    for (const glm::vec2 window : {glm::vec2(720, 1280), glm::vec2(1280, 720), glm::vec2(360, 800)}) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        root.screenSize = window;
        EXPECT_FALSE(Overlap(toast->ScreenRect(), card.ScreenRect())) << "the toast covers the first order";
        for (const char* whole : {"AdvertCard", "AdvertPanel"}) {
            const UiRect r = s.scene.Find(whole)->GetComponent<RectTransform>()->ScreenRect();
            // Only the size is compared with the window, not the position, with a slack of one
            // unit in each direction.
            EXPECT_NEAR(r.size().x, window.x, 1.0f) << whole;
            EXPECT_NEAR(r.size().y, window.y, 1.0f) << whole;
        }
    }
    ads.advertCard->SetActive(false);
}

// As found in the hub and the offer banners: a price that reached "MAX" kept its money picture
// beside it, and the banners' buttons sat against the advert strip.
TEST(ScreensOverGame, AMaxedPriceDropsItsMoneyPictureAndBannersClearTheAdvertStrip) {
    CityTest::CityScene s;
    ASSERT_TRUE(s.Load(CityTest::FixtureFiles()).ok);
    s.Run(8.0f);
    UIManager& ui = *UIManager::Instance;
    ui.UpgradeButtonClick();
    s.Run(0.2f);
    ASSERT_TRUE(ui.hub.carryingPriseText);
    Text& price = *ui.hub.carryingPriseText;
    GameObject* picture = nullptr;
    // The picture is looked for among the children of the label's own parent, so a CashImage
    // belonging to another price is not picked up by mistake.
    for (Transform* sibling : price.transform().parent()->children()) {
        if (sibling->gameObject().name == "CashImage") picture = &sibling->gameObject();
    }
    ASSERT_NE(picture, nullptr);
    // The label is written directly, without buying any upgrades. The picture is therefore
    // expected to follow the text itself, and the short run gives the UI frames in which to react.
    price.text = "MAX";
    s.Run(0.1f);
    EXPECT_FALSE(picture->activeSelf()) << "the money picture stays beside \"MAX\"";
    const UiRect button =
        price.transform().parent()->gameObject().GetComponent<RectTransform>()->ScreenRect();
    const UiRect label = price.gameObject().GetComponent<RectTransform>()->ScreenRect();
    // Checks the label's width only: its left and right edges have to lie within those of its
    // parent, and touching them is allowed.
    EXPECT_TRUE(button.min.x <= label.min.x && label.max.x <= button.max.x) << "\"MAX\" runs off its button";
    ui.hub.dilevryHubScreen->SetActive(false);

    const Ref<Image>& stripImage = s.scene.FindObjectsOfType<LocalAdNetwork>().front()->bannerStrip;
    ASSERT_TRUE(stripImage);
    const UiRect strip = stripImage->gameObject().GetComponent<RectTransform>()->ScreenRect();
    for (const Ref<GameObject>& banner : {ui.partyOrderAdPanel, ui.vipAdPanel, ui.speedUpAdPanel}) {
        banner->SetActive(true);
        std::vector<Transform*> nodes;
        CityTest::Collect(banner->transform(), nodes);
        for (Transform* node : nodes) {
            // Only nodes carrying a Button are measured, so a banner's background or text may
            // reach lower than its buttons do.
            if (!node->gameObject().GetComponent<Button>()) continue;
            const UiRect rect = node->gameObject().GetComponent<RectTransform>()->ScreenRect();
            // Screen y grows downwards, so max.y is the button's bottom edge and min.y the strip's
            // top. The gap has to be more than 8: with the strip starting at 1200, a bottom edge
            // at 1191 passes and one at 1192 fails.
            EXPECT_LT(rect.max.y + 8.0f, strip.min.y) << banner->name << "'s " << node->gameObject().name;
        }
        banner->SetActive(false);
    }
}

}  // namespace
