/*
 * Drives pointer presses, releases and clicks by name through a UI event system and checks which
 * buttons were clicked. The scenes are built from UiTestScene, whose button handlers push the
 * button's name into the shared clicks list; tests read that list directly or through ClickAt,
 * which clears it first. The later tests depend on time: Screens passes a note to the event system
 * from the frame loop, so frames must run between steps for a newly shown button to count as
 * settled. Table-driven tests that alter the scene build a fresh one for each row, because the
 * changes are not undone.
 */
#include <functional>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

// Two overlapping buttons: A at (0,0)-(400,400), then B at (200,200)-(600,600) drawn over it.
struct TwoButtons : UiTestScene {
    // Members are built in declaration order, after the base has made the canvas. A must stay
    // declared before B, since the later sibling is the one drawn on top.
    Button& a = ButtonWidget("A", {0, 0}, {400, 400});
    Button& b = ButtonWidget("B", {200, 200}, {400, 400});
    static constexpr glm::vec2 kOverlap{300, 300};
    static constexpr glm::vec2 kOnlyA{100, 100};
};

TEST(UiEventSystem, TheTopmostButtonUnderThePointerTakesTheClick) {
    TwoButtons ui;
    // C covers (50,50)-(150,150) on the canvas, so it takes kOnlyA at (100,100) but leaves (10,10)
    // to A.
    ui.ButtonWidget("C", {50, 50}, {100, 100}, &ui.a.gameObject());  // a child of A
    // Positions are relative to the parent's corner: inside B this icon covers (500,500)-(550,550)
    // on the canvas, which is why the row at (520,520) hits it.
    RectTransform& icon = ui.Widget("Icon", {300, 300}, {50, 50}, &ui.b.gameObject());
    icon.gameObject().AddComponent<Image>();  // raycast image without a button of its own
    ui.Widget("Caption", {0, 0}, {400, 100}, &ui.b.gameObject()).gameObject().AddComponent<Text>();
    GameObject& popupCanvas = ui.scene.CreateObject("Popup");
    auto& popup = popupCanvas.AddComponent<Canvas>();
    popup.sortOrder = -1;
    // D covers (250,0)-(1050,800), so it also lies under the overlap, the icon and the caption.
    // Those rows therefore check that canvas order is respected, while (1000,1000) is above its
    // top edge and hits nothing.
    ui.ButtonWidget("D", {250, 0}, {800, 800}, &popupCanvas);

    struct Case {
        glm::vec2 at;
        const char* clicked;
    };
    const Case below[] = {
        {TwoButtons::kOverlap, "B"},  // the later sibling
        {TwoButtons::kOnlyA, "C"},    // the child over its parent
        {{10, 10}, "A"},
        {{520, 520}, "B"},  // on B's icon: the click goes up to B
        {{300, 220}, "B"},  // on B's caption: labels take no clicks
        {{700, 700}, "D"},  // only the lower canvas here
        {{1000, 1000}, ""},
    };
    for (const Case& c : below) EXPECT_EQ(ui.ClickAt(c.at), c.clicked) << c.at.x << "," << c.at.y;

    // The same scene is now tried with the canvas order reversed. D takes the overlap, but (10,10)
    // is left of its edge at x = 250 and still belongs to A.
    popup.sortOrder = 1;
    EXPECT_EQ(ui.ClickAt(TwoButtons::kOverlap), "D") << "the canvas sorted above wins";
    EXPECT_EQ(ui.ClickAt({10, 10}), "A");
    EXPECT_FALSE(ui.events.PointerDown(UiTestScene::Px({1000, 1000}))) << "no UI under the pointer";
}

TEST(UiEventSystem, HiddenFadedOrPassThroughWidgetsLetTheClickFallThrough) {
    struct Case {
        const char* what;
        std::function<void(TwoButtons&)> change;
        const char* clicked;
    };
    const Case cases[] = {
        {"inactive", [](TwoButtons& ui) { ui.b.gameObject().SetActive(false); }, "A"},
        {"group at alpha 0",
         [](TwoButtons& ui) { ui.b.gameObject().AddComponent<CanvasGroup>().SetAlpha(0); }, "A"},
        {"group lets clicks through",
         [](TwoButtons& ui) { ui.b.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }, "A"},
        {"faded out by a panel above",
         [](TwoButtons& ui) {
             RectTransform& panel = ui.Widget("Panel", {}, {});
             // The panel is stretched before B moves into it, and B carries no group of its own.
             // The row thus checks that an ancestor's alpha counts for the button.
             panel.Stretch();
             panel.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
             ui.b.transform().SetParent(&panel.transform());
         },
         "A"},
        {"half faded still clicks",
         [](TwoButtons& ui) { ui.b.gameObject().AddComponent<CanvasGroup>().SetAlpha(.5f); }, "B"},
        {"disabled group has no effect",
         [](TwoButtons& ui) {
             auto& group = ui.b.gameObject().AddComponent<CanvasGroup>();
             group.SetAlpha(0);
             // Alpha 0 alone would send the click to A, as an earlier row shows, so getting B here
             // proves that the disabled group is ignored.
             group.SetEnabled(false);
         },
         "B"},
        // A greyed-out button is still drawn over A, so it swallows the click.
        {"not interactable", [](TwoButtons& ui) { ui.b.interactable = false; }, ""},
        {"group not interactable",
         [](TwoButtons& ui) { ui.b.gameObject().AddComponent<CanvasGroup>().interactable = false; }, ""},
    };
    for (const Case& c : cases) {
        TwoButtons ui;
        // The change is applied before the press, so both press and release see the altered scene.
        c.change(ui);
        EXPECT_EQ(ui.ClickAt(TwoButtons::kOverlap), c.clicked) << c.what;
    }
}

TEST(UiEventSystem, ARaycastImageAboveAButtonBlocksIt) {
    struct Case {
        const char* what;
        std::function<void(Image&)> change;
        const char* clicked;
    };
    const Case cases[] = {
        {"raycast target", [](Image&) {}, ""},
        {"invisible but a raycast target", [](Image& i) { i.color.a = 0; }, ""},
        {"not a raycast target", [](Image& i) { i.raycastTarget = false; }, "B"},
        {"not drawn", [](Image& i) { i.SetEnabled(false); }, "B"},
    };
    for (const Case& c : cases) {
        TwoButtons ui;
        // The overlay is created after A and B under the same parent, which puts it on top. It has
        // no button on itself or above it, so a hit on it clicks nothing, unlike the icon inside B
        // in the first test.
        RectTransform& overlay = ui.Widget("Overlay", {}, {});
        overlay.Stretch();
        c.change(overlay.gameObject().AddComponent<Image>());
        EXPECT_EQ(ui.ClickAt(TwoButtons::kOverlap), c.clicked) << c.what;
    }
}

TEST(UiEventSystem, AClickIsAPressAndAReleaseOnTheSameButton) {
    TwoButtons ui;
    const glm::vec2 onA = UiTestScene::Px(TwoButtons::kOnlyA);
    // This point is in B alone, as A ends at 400. Px flips the y axis: canvas (500,500) becomes
    // pixel (500,1420).
    const glm::vec2 onB = UiTestScene::Px({500, 500});

    EXPECT_TRUE(ui.events.PointerDown(onA));
    EXPECT_FALSE(ui.events.PointerUp(onB)) << "slid off A onto B";
    EXPECT_FALSE(ui.events.PointerUp(onB)) << "a release without a press";

    ui.events.PointerDown(onB);
    ui.b.gameObject().SetActive(false);
    EXPECT_FALSE(ui.events.PointerUp(onB)) << "hidden while pressed";

    // B can be pressed again straight away because this scene does not send the event system its
    // frame notes; only Screens does.
    ui.b.gameObject().SetActive(true);
    ui.events.PointerDown(onB);
    ui.scene.Destroy(ui.b.gameObject());
    // A frame runs between the destruction and the release, so the release comes when the pressed
    // button is gone. Nothing after this may use ui.b.
    ui.loop.RunFrame(0.016f);
    EXPECT_FALSE(ui.events.PointerUp(onB)) << "destroyed while pressed";

    ui.events.PointerDown(onA);
    EXPECT_TRUE(ui.events.PointerUp(onA));
    // The list was not cleared during the test, so this also proves that none of the failed
    // releases above recorded a click.
    EXPECT_EQ(ui.clicks, std::vector<std::string>{"A"});
}

TEST(UiEventSystem, ClickByNamePressesOnlyAReachableInteractableButton) {
    UiTestScene ui;
    RectTransform& panel = ui.Widget("UpgradePanel", {}, {});
    panel.Stretch();
    Button& upgrade = ui.ButtonWidget("UpgradeButtonClick", {100, 100}, {200, 100}, &panel.gameObject());
    Button& close = ui.ButtonWidget("CloseButtonClick", {900, 1700}, {100, 100}, &panel.gameObject());
    // This replaces the recording handler, so a click on Close shows up only as the panel turning
    // inactive, not in the clicks list. The handler also hides the very button that is being
    // clicked.
    close.onClick = [&] { panel.gameObject().SetActive(false); };  // closes its own panel
    GameObject& hidden = ui.scene.CreateObject("HiddenPanel", &ui.canvasObject.transform());
    hidden.AddComponent<RectTransform>().Stretch();
    ui.ButtonWidget("ShopButtonClick", {0, 0}, {100, 100}, &hidden);
    // Only the panel is switched off; the button below it keeps its own active flag. The lookup
    // has to take the parents into account.
    hidden.SetActive(false);

    EXPECT_TRUE(ui.events.ClickByName("UpgradeButtonClick"));
    EXPECT_EQ(ui.clicks, std::vector<std::string>{"UpgradeButtonClick"});

    // The capture starts after the successful click, so the warning found below comes from a
    // failed one.
    LogCapture log;
    EXPECT_FALSE(ui.events.ClickByName("ShopButtonClick")) << "under an inactive panel";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'ShopButtonClick'"));
    EXPECT_FALSE(ui.events.ClickByName("NoSuchButton"));
    upgrade.interactable = false;
    EXPECT_FALSE(ui.events.ClickByName("UpgradeButtonClick"));

    // Of two buttons with one name, the reachable one, though the other is drawn above it.
    hidden.SetActive(true);
    RectTransform& overlay = ui.Widget("PassThroughPanel", {}, {});
    overlay.Stretch();
    // The group sits on the panel, not on the button, so the twin becomes unreachable through its
    // parent.
    overlay.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    // Both buttons share a name and would record the same string, so the twin gets a different one
    // to tell which was pressed.
    ui.ButtonWidget("ShopButtonClick", {0, 0}, {100, 100}, &overlay.gameObject()).onClick = [&] {
        ui.clicks.push_back("unreachable twin");
    };
    ui.clicks.clear();
    EXPECT_TRUE(ui.events.ClickByName("ShopButtonClick"));
    EXPECT_EQ(ui.clicks, std::vector<std::string>{"ShopButtonClick"});

    EXPECT_TRUE(ui.events.ClickByName("CloseButtonClick"));
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(ui.events.ClickByName("CloseButtonClick")) << "closed with its panel";
}

// A house button that opens a hub whose buy button lies under it, and a hub close button over a
// map button of the game screen. Frames run at 60 per second with the event system's frame note.
struct Screens : UiTestScene {
    static constexpr float kFrame = 1.0f / 60.0f;
    // Game is created before Hub, so the hub is drawn over it. Both start at the canvas origin,
    // which makes their children's positions canvas positions too: House and Buy share one rect,
    // and Map and Close share another.
    GameObject& game = Widget("Game", {}, {1080, 1920}).gameObject();
    Button& house = ButtonWidget("House", {0, 0}, {400, 400}, &game);
    Button& map = ButtonWidget("Map", {600, 1500}, {400, 400}, &game);
    GameObject& hub = Widget("Hub", {}, {1080, 1920}).gameObject();
    Button& buy = ButtonWidget("Buy", {0, 0}, {400, 400}, &hub);
    Button& close = ButtonWidget("Close", {600, 1500}, {400, 400}, &hub);
    static constexpr glm::vec2 kHouse{200, 200}, kMap{800, 1700};

    Screens() {
        hub.AddComponent<Image>();  // the hub's dim takes the clicks around its buttons
        hub.SetActive(false);
        // Replacing the handler drops the recording done by ButtonWidget, so the name is pushed
        // here by hand. The handlers capture this, so a Screens object must stay where it was
        // built.
        house.onClick = [this] {
            clicks.push_back("House");
            game.SetActive(false);
            hub.SetActive(true);
        };
        close.onClick = [this] {
            clicks.push_back("Close");
            hub.SetActive(false);
            game.SetActive(true);
        };
        // Without this note after each frame, the event system would not be told when buttons
        // appear or how long they have been up.
        loop.hooks().frameSettled = [this] { events.NoteFrame(); };
        // A second of frames lets the game screen's own buttons settle, so the first tap of a case
        // is accepted.
        Wait(1.0f);
    }
    void Wait(float seconds) { loop.RunFor(seconds, kFrame); }
    // A press held for `hold` seconds and released where it began.
    void Tap(glm::vec2 at, float hold = 0.05f) {
        events.PointerDown(Px(at));
        // The default hold of 0.05 s is three frames. A hold of 0 puts press and release at the
        // same moment.
        Wait(hold);
        events.PointerUp(Px(at));
    }
};

// The map button turns into something else as it is clicked, as a vehicle's unlock turns into
// its first upgrade.
void RepurposeOnClick(Screens& s) {
    // The handler keeps a reference to s, which must outlive it. The name is recorded first, then
    // the button is marked as changed.
    s.map.onClick = [&s] {
        s.clicks.push_back("Map");
        s.map.Repurposed();
    };
}

TEST(UiEventSystem, AButtonThatJustCameUpTakesNoPressUntilItHasSettled) {
    using Clicks = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(Screens&)> play;
        Clicks clicked;
    };
    // Waits are derived from the event system's own constant, so the cases still hold if it is
    // tuned. The added 0.1 s is a margin of six frames.
    const auto settle = static_cast<float>(UiEventSystem::kSettleSeconds);
    const Case cases[] = {
        {"a double tap opens the hub and buys nothing",
         [](Screens& s) {
             s.Tap(Screens::kHouse);
             // The hub opens on the first release, so the second press comes 0.12 s later, on a
             // Buy button that is not yet settled.
             s.Wait(0.12f);
             s.Tap(Screens::kHouse);
         },
         {"House"}},
        {"a first click whose press and release come in one frame, then a quick second",
         [](Screens& s) {
             s.Tap(Screens::kHouse, 0.0f);
             // With no hold, 0.17 s keeps the same gap between the two presses as 0.05 + 0.12
             // above, but Buy has now been up for all of it.
             s.Wait(0.17f);
             s.Tap(Screens::kHouse);
         },
         {"House"}},
        {"the second press in the same frame as the release that opened the hub",
         [](Screens& s) {
             s.Tap(Screens::kHouse);
             // No frame runs between the release that opens the hub and this press, so Buy must be
             // refused before a frame note has seen it.
             s.Tap(Screens::kHouse, 0.0f);
         },
         {"House"}},
        {"a tap once the hub has settled buys",
         [settle](Screens& s) {
             s.Tap(Screens::kHouse);
             s.Wait(settle + 0.1f);
             s.Tap(Screens::kHouse);
         },
         {"House", "Buy"}},
        {"a double tap on the close does not reach the button the hub covered",
         [settle](Screens& s) {
             s.Tap(Screens::kHouse);
             s.Wait(settle + 0.1f);
             s.Tap(Screens::kMap);
             s.Wait(0.12f);
             s.Tap(Screens::kMap);
         },
         {"House", "Close"}},
        {"a press held while the hub opens does not buy on release",
         [settle](Screens& s) {
             s.events.PointerDown(Screens::Px(Screens::kHouse));
             // Calling the handler directly swaps the screens while the pointer stays down. By the
             // release Buy has settled, so it is refused because the press began on House.
             s.house.onClick();
             s.Wait(settle + 0.1f);
             s.events.PointerUp(Screens::Px(Screens::kHouse));
         },
         {"House"}},
        {"a press held while a screen comes and goes over the button does not click it",
         [settle](Screens& s) {
             s.events.PointerDown(Screens::Px(Screens::kMap));
             // The hub is shown without hiding the game, so Map stays active and is merely
             // covered. The long wait afterwards shows that the press itself has lapsed, not that
             // Map is still settling at the release.
             s.hub.SetActive(true);
             s.Wait(0.1f);
             s.hub.SetActive(false);
             s.Wait(settle + 0.1f);
             s.events.PointerUp(Screens::Px(Screens::kMap));
         },
         {}},
        {"a double tap on a button that opens nothing clicks twice",
         [](Screens& s) {
             s.Tap(Screens::kMap);
             s.Wait(0.12f);
             s.Tap(Screens::kMap);
         },
         {"Map", "Map"}},
        {"a button that slid under the finger, as a scrolled list's row, takes the press at once",
         [](Screens& s) {
             auto& rect = *s.map.gameObject().GetComponent<RectTransform>();
             for (int i = 0; i < 10; ++i) {
                 // Ten steps of 20 move Map 200 units left, from x 600-1000 to 400-800. The tap at
                 // x = 600 then lands in its middle, with no settling wait after the last step.
                 rect.anchoredPosition.x -= 20.0f;
                 s.Wait(Screens::kFrame);
             }
             s.Tap(Screens::kMap - glm::vec2(200, 0));
         },
         {"Map"}},
        {"a double tap on a button its first tap repurposed clicks once",
         [](Screens& s) {
             RepurposeOnClick(s);
             s.Tap(Screens::kMap);
             s.Wait(0.12f);
             s.Tap(Screens::kMap);
         },
         {"Map"}},
        {"a repurposed button takes a tap once it has settled",
         [settle](Screens& s) {
             RepurposeOnClick(s);
             s.Tap(Screens::kMap);
             s.Wait(settle + 0.1f);
             s.Tap(Screens::kMap);
         },
         {"Map", "Map"}},
        {"a press held while its button is repurposed does not click it",
         [settle](Screens& s) {
             s.events.PointerDown(Screens::Px(Screens::kMap));
             s.Wait(0.1f);
             // The button neither moves nor hides here; being repurposed is enough to cancel the
             // press, even though the release comes after the settling time.
             s.map.Repurposed();
             s.Wait(settle + 0.1f);
             s.events.PointerUp(Screens::Px(Screens::kMap));
         },
         {}},
        {"a script presses by name at once",
         [](Screens& s) {
             s.Tap(Screens::kHouse);
             // No frame has run since House opened the hub, so a pointer press on Buy would be
             // refused; a press by name skips that wait.
             EXPECT_TRUE(s.events.ClickByName("Buy"));
         },
         {"House", "Buy"}},
    };
    for (const Case& c : cases) {
        Screens s;
        c.play(s);
        EXPECT_EQ(s.clicks, c.clicked) << c.what;
    }
}

}  // namespace
