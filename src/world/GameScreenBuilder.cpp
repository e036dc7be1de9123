#include "world/GameScreenBuilder.h"

#include <string>

#include "delivery/CarriedOrderCards.h"
#include "delivery/FoodItem.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "presentation/NotificationHandler.h"
#include "presentation/UiStyle.h"
#include "world/ScreenParts.h"

namespace {

using namespace ScreenParts;

// The carried-order cards' column at the left, with the gap beside it.
constexpr float kCardsColumn = 240.0f + UiStyle::kSpacing;
// The praise for a delivery: high over the courier, so it never covers the "+N$" that rises over
// the customer beside it.
constexpr float kPraiseY = 560.0f;

// A counter at the top of the screen: an icon and the amount.
Text& Counter(Scene& scene, GameObject& bar, const std::string& name, float x, UiIcon icon, glm::vec4 color) {
    // Returns just the amount text, the one part that changes later. The parts fit the 300 wide
    // panel: the icon runs from 14 to 84, and the amount starts at 96 and ends at 296.
    Image& back = Picture(scene, bar, name, kTopLeft, {300.0f, UiStyle::kCounterHeight}, {x, 0.0f},
                          UiStyle::kPanel, UiIcon::None);
    Picture(scene, back.gameObject(), "Icon", kLeft, {70.0f, 70.0f}, {14.0f, 0.0f}, color, icon);
    return Caption(scene, back.gameObject(), "Amount", kLeft, {200.0f, 80.0f}, {96.0f, 0.0f}, "0",
                   UiStyle::kFontCounter, UiAlign::Left, UiStyle::kText);
}

// The food is captured by value, so each template keeps its own. The scene is captured by
// reference and must still exist whenever the template is filled.
TemplateRef FoodEntryTemplate(Scene& scene, FoodType food) {
    return scene.CreateTemplate("Order" + FoodTypeName(food), [&scene, food](GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.sizeDelta = {220.0f, 110.0f};
        root.AddComponent<Image>().color = UiStyle::kPanelLight;
        auto& entry = root.AddComponent<FoodItem>();
        entry.type = food;
        Picture(scene, root, "Icon", kLeft, {86.0f, 86.0f}, {12.0f, 0.0f}, glm::vec4(1.0f), FoodIcon(food));
        entry.foodQtyText = Ref<Text>(Caption(scene, root, "Count", kLeft, {110.0f, 90.0f}, {104.0f, 0.0f},
                                              "0", UiStyle::kFontHeading, UiAlign::Left, UiStyle::kTextDark));
        // The positive x at the right anchor pushes the hand 40 out past the card's edge, where
        // the setting button uses a negative one to stay inside.
        entry.hintHand = Ref<GameObject>(Picture(scene, root, "HintHand", kRight, {70.0f, 70.0f},
                                                 {40.0f, 0.0f}, UiStyle::kButtonAd, UiIcon::Star)
                                             .gameObject());
    });
}

void BuildTopBar(Scene& scene, GameObject& canvas, UIManager& ui) {
    RectTransform& bar = Widget(scene, canvas, "TopBar", kTopLeft, {1000.0f, UiStyle::kCounterHeight},
                                {UiStyle::kMargin, -UiStyle::kMargin});
    ui.totalCashText =
        Ref<Text>(Counter(scene, bar.gameObject(), "CashCounter", 0.0f, UiIcon::Cash, UiStyle::kCash));
    // Starts at 330, which leaves a gap of 30 after the 300 wide cash counter. A wider counter
    // needs this offset raised too.
    ui.totalTipText =
        Ref<Text>(Counter(scene, bar.gameObject(), "TipCounter", 330.0f, UiIcon::Tip, UiStyle::kTip));
    Press(
        scene, canvas, "SettingButton", kTopRight, {110.0f, 110.0f}, {-UiStyle::kMargin, -UiStyle::kMargin},
        UiStyle::kPanel, [&ui] { ui.SettingButton(); }, UiIcon::Settings);
}

void BuildOrders(Scene& scene, GameObject& canvas, UIManager& ui) {
    RectTransform& list = Widget(scene, canvas, "CarriedOrders", kTopLeft,
                                 {kCardsColumn - UiStyle::kSpacing, 600.0f}, {UiStyle::kMargin, -180.0f});
    auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = UiStyle::kSpacing;
    layout.childAlignment = UiAlign::TopLeft;
    ui.allFoodContainer = Ref<Transform>(list.transform());
    // At most four cards, then "+N" for the rest: the list must not run down over the customers.
    auto& cards = list.gameObject().AddComponent<CarriedOrderCards>();
    Image& more = Picture(scene, list.gameObject(), "MoreOrders", kTopLeft, {220.0f, 80.0f}, {},
                          UiStyle::kPanelLight, UiIcon::None);
    cards.moreText = Ref<Text>(FillCaption(scene, more.gameObject(), "", UiStyle::kFontHeading,
                                           UiAlign::Center, UiStyle::kTextDark));
    more.gameObject().SetActive(false);
    cards.moreCard = Ref<GameObject>(more.gameObject());
    ui.foodItemTemplates.resize(kFoodTypeCount);
    for (int f = 1; f < kFoodTypeCount; ++f)
        ui.foodItemTemplates[static_cast<size_t>(f)] = FoodEntryTemplate(scene, static_cast<FoodType>(f));
    ui.awesomeTextContainer = Ref<Transform>(
        Widget(scene, canvas, "Praise", kCenter, {520.0f, 120.0f}, {0.0f, kPraiseY}).transform());
    ui.allAwesomeStrings = {"Awesome!", "Great!", "Perfect!", "Super!", "Yummy!"};
}

void BuildHint(Scene& scene, GameObject& canvas, UIManager& ui) {
    Image& hint = Picture(scene, canvas, "DragToMove", kBottom, {640.0f, 130.0f}, {0.0f, 260.0f},
                          UiStyle::kPanel, UiIcon::None);
    FillCaption(scene, hint.gameObject(), "Drag to move", UiStyle::kFontHeading);
    // Unlike the map button and the toast, the hint is left active, so it shows from the start
    // until it is hidden through this reference.
    ui.dragToMoveObj = Ref<GameObject>(hint.gameObject());
}

}  // namespace

void BuildGameScreen(Scene& scene, GameObject& canvas, UIManager& ui) {
    BuildTopBar(scene, canvas, ui);
    BuildOrders(scene, canvas, ui);
    BuildHint(scene, canvas, ui);
}

void BuildMapButton(Scene& scene, GameObject& canvas, UIManager& ui) {
    Button& map = RaisedButton(scene, canvas, "MapButtonClick", kBottomRight, {130.0f, 130.0f},
                               {-UiStyle::kMargin, 420.0f}, UiIcon::Map, [&ui] { ui.MapButtonClick(); });
    // RaisedButton may have given the button children of its own by now, so the hint, made later,
    // cannot be counted on to be the first one until it is moved.
    Image& hint = Picture(scene, map.gameObject(), "Hint", kTop, {60.0f, 60.0f}, {0.0f, 50.0f},
                          UiStyle::kBadge, UiIcon::Star);
    // The game drops the hint for good by hiding the button's first child.
    hint.transform().SetSiblingIndex(0);
    // Hidden at first; the reference stored in the UIManager is the way to bring it up.
    map.gameObject().SetActive(false);
    ui.mapButtonHomeScreen = Ref<GameObject>(map.gameObject());
}

// The toast slides within an area that starts under the counters and clips it, so it comes out
// from under them and rests below them instead of over the amounts. It has a layer of its own
// over every panel, banner and the advert card, so a refusal is read over the screen that asked
// for it and not under its dim; only the splash covers it.
void BuildToast(Scene& scene, GameObject& canvas) {
    constexpr int kToastOrder = 70;  // the advert card's layer is 60, the rating prompt's 50
    constexpr float kBelowCounters = UiStyle::kMargin + UiStyle::kCounterHeight + UiStyle::kSpacing;
    GameObject& layer = LayerAbove(scene, canvas, "ToastCanvas", kToastOrder);
    // Right of the carried-order cards, which start at the same height under the counters.
    constexpr float kWidth = 1080.0f - 2.0f * UiStyle::kMargin - kCardsColumn;
    RectTransform& area =
        Widget(scene, layer, "ToastArea", kTop, {kWidth, 300.0f}, {kCardsColumn * 0.5f, -kBelowCounters});
    area.gameObject().AddComponent<RectMask>();
    Image& panel = Picture(scene, area.gameObject(), "Toast", kTop, {kWidth, 120.0f},
                           {0.0f, NotificationHandler::kHiddenY}, UiStyle::kPanel, UiIcon::None);
    panel.raycastTarget = false;  // over a panel's buttons, a press still reaches them
    Text& text = FillCaption(scene, panel.gameObject(), "", UiStyle::kFontBody);
    panel.gameObject().SetActive(false);
    auto& notes = scene.CreateObject("NotificationHandler").AddComponent<NotificationHandler>();
    notes.container = Ref<RectTransform>(panel.gameObject().GetComponent<RectTransform>());
    notes.text = Ref<Text>(text);
}
