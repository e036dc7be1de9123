/*
 * Builds the ad offers of the game screen from ScreenParts widgets and stores references to them
 * in `ui`, through which they can be shown, moved or filled later. A press runs a lambda that
 * calls UIManager, or ShopOffers for the coins video. The offer buttons go on the existing ad
 * group, the boost indicator and the shop button on the game canvas, and the panels and the shop
 * on a layer above it. Apart from the offer buttons, these pieces start inactive. The lambdas hold
 * `ui` by reference, so it must outlive the buttons.
 */
#include "world/OfferScreenBuilder.h"

#include <functional>
#include <memory>
#include <string>

#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "rewards/ShopOffers.h"
#include "world/CityTuning.h"
#include "world/ScreenParts.h"

namespace {

using ScreenParts::Caption;
using ScreenParts::Picture;
using ScreenParts::Widget;

using ScreenParts::kBottom;
using ScreenParts::kBottomLeft;
using ScreenParts::kBottomRight;
using ScreenParts::kCenter;
using ScreenParts::kLeft;
using ScreenParts::kTop;
using ScreenParts::kTopLeft;
using ScreenParts::kTopRight;
using ScreenParts::LayerAbove;
using ScreenParts::Press;

// The offer buttons wait off the left edge until their offer comes; the game slides them in.
constexpr float kOfferHiddenX = -160.0f;
// Taking x as the left edge, a button 140 wide parked at -160 ends at -20, and the 14 units its ad
// mark sticks out still end at -6. A wider button needs a lower kOfferHiddenX to stay out of
// sight.
constexpr glm::vec2 kOfferButton{140.0f, 140.0f};
constexpr glm::vec2 kCard{860.0f, 640.0f};
// The offer panels and the shop are modal: drawn, and hit, above every button of the game screen,
// whichever builder made that button and when. The advert card and the prompts go higher still.
constexpr int kPanelsOrder = 10;

// The watch button of every offer: the ad mark beside its caption.
Button& WatchButton(Scene& scene, GameObject& parent, const std::string& handler, glm::vec2 position,
                    std::function<void()> onClick) {
    Button& watch = Press(scene, parent, handler, kBottom, UiStyle::kButtonSize, position, UiStyle::kButtonAd,
                          std::move(onClick));
    Picture(scene, watch.gameObject(), "AdMark", kLeft, {70.0f, 70.0f}, {16.0f, 0.0f}, glm::vec4(1.0f),
            UiIcon::VideoAd);
    Caption(scene, watch.gameObject(), "Text", kLeft, {250.0f, 90.0f}, {96.0f, 0.0f}, "Watch ad",
            UiStyle::kFontSmall, UiAlign::Center, UiStyle::kText);
    return watch;
}

// The triggers read the opposite way to the states: "On" leads from Shown to Hidden, and "Off"
// from Hidden back to Shown. Firing "On" therefore puts the group away.
std::shared_ptr<const AnimatorController> GroupController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Shown").AddState("Hidden").AddTrigger("On").AddTrigger("Off");
    controller->OnTrigger("Shown", "Hidden", "On").OnTrigger("Hidden", "Shown", "Off");
    return controller;
}

// A button of the offers group, parked off screen; its picture says the offer, the line under
// it names it.
RectTransform& OfferButton(Scene& scene, GameObject& group, const std::string& handler, float y, UiIcon icon,
                           const std::string& label, std::function<void()> onClick) {
    Button& button = Press(scene, group, handler, kLeft, kOfferButton, {kOfferHiddenX, y}, UiStyle::kButtonAd,
                           std::move(onClick));
    GameObject& b = button.gameObject();
    Picture(scene, b, "Icon", kTop, {80.0f, 80.0f}, {0.0f, -12.0f}, glm::vec4(1.0f), icon);
    Caption(scene, b, "Text", kBottom, {136.0f, 44.0f}, {0.0f, 6.0f}, label, UiStyle::kFontSmall,
            UiAlign::Center, UiStyle::kText);
    // Hangs over the corner of the button and is left out of hit testing, so the overhang adds
    // nothing to the area that takes presses.
    Picture(scene, b, "AdMark", kTopRight, {48.0f, 48.0f}, {14.0f, 14.0f}, glm::vec4(1.0f), UiIcon::VideoAd)
        .raycastTarget = false;
    return *b.GetComponent<RectTransform>();
}

// An offer's panel: the dim backdrop that keeps presses off the street, and a card with the
// offer, a watch button and a way out.
GameObject& OfferPanel(Scene& scene, GameObject& canvas, const std::string& name, const std::string& title,
                       const std::string& line, UiIcon icon, const std::string& watch,
                       std::function<void()> onWatch, const std::string& close,
                       std::function<void()> onClose) {
    // Much larger than the card, to cover the screen around it. The card is its child, so one
    // SetActive on the panel shows or hides both.
    GameObject& panel =
        Picture(scene, canvas, name, kCenter, {4000.0f, 4000.0f}, {}, UiStyle::kDim, UiIcon::None)
            .gameObject();
    GameObject& card = Picture(scene, panel, "Card", kCenter, kCard, {}, UiStyle::kCard).gameObject();
    Caption(scene, card, "Title", kTop, {800.0f, 100.0f}, {0.0f, -30.0f}, title, UiStyle::kFontTitle,
            UiAlign::Center, UiStyle::kText);
    // The offsets from the card's top are stacked by hand: title from -30 to -130, icon from -140
    // to -270, line from -290 to -370. Making one of them taller means moving those below it, and
    // the buttons rise from the bottom of the same 640 units.
    Picture(scene, card, "Icon", kTop, {130.0f, 130.0f}, {0.0f, -140.0f}, glm::vec4(1.0f), icon);
    Caption(scene, card, "Line", kTop, {800.0f, 80.0f}, {0.0f, -290.0f}, line, UiStyle::kFontBody,
            UiAlign::Center, UiStyle::kText);
    // The buttons are centred 200 units either side of the middle, so they stay apart while
    // kButtonSize is under 400 wide.
    WatchButton(scene, card, watch, {-200.0f, 40.0f}, std::move(onWatch));
    Button& no = Press(scene, card, close, kBottom, UiStyle::kButtonSize, {200.0f, 40.0f},
                       UiStyle::kButtonDisabled, std::move(onClose));
    Caption(scene, no.gameObject(), "Text", kCenter, {330.0f, 90.0f}, {}, "No thanks", UiStyle::kFontSmall,
            UiAlign::Center, UiStyle::kText);
    // Starts closed. Neither button hides the panel by itself, so closing it is up to the
    // callbacks passed in.
    panel.SetActive(false);
    return panel;
}

// Needs `ui.gameplayAdScreen` to be set beforehand. Without it the three button references stay as
// they were, while BuildOfferScreens still builds the indicator, the panels and the shop.
void BuildOfferButtons(Scene& scene, UIManager& ui) {
    // The group exists once the game screen is built; its visibility is the saved state's.
    if (!ui.gameplayAdScreen) return;
    GameObject& group = *ui.gameplayAdScreen;
    OffersScreen& o = ui.offers;
    // The y values 120, -40 and -200 are 160 apart, which leaves 20 units between buttons 140
    // high. This one and the next are kept as RectTransforms, because sliding them in means
    // changing their position.
    o.coin2XAdBtn = Ref<RectTransform>(OfferButton(scene, group, "GamePlay2XCoinsClick", 120.0f, UiIcon::Cash,
                                                   "x2", [&ui] { ui.GamePlay2XCoinsClick(); }));
    o.superDeliveryAdBtn =
        Ref<RectTransform>(OfferButton(scene, group, "GamePlaySuperDeliveryBtnClick", -40.0f, UiIcon::Star,
                                       "Super", [&ui] { ui.GamePlaySuperDeliveryBtnClick(); }));
    RectTransform& refill = OfferButton(scene, group, "AutoRefillAdHomeClick", -200.0f, UiIcon::Box, "Refill",
                                        [&ui] { ui.AutoRefillAdHomeClick(); });
    // Offered from the start: it waits only after a refill.
    refill.anchoredPosition.x = 45.0f;
    o.btnAutoRefillAd = Ref<GameObject>(refill.gameObject());
}

// Beside the counters while a boost runs: the bar empties as the boost's time runs out.
void BuildBoostIndicator(Scene& scene, GameObject& canvas, UIManager& ui) {
    constexpr float kBesideCounters = UiStyle::kMargin + 660.0f;
    GameObject& indicator = Picture(scene, canvas, "Coin2xTimer", kTopLeft, {190.0f, UiStyle::kCounterHeight},
                                    {kBesideCounters, -UiStyle::kMargin}, UiStyle::kPanel)
                                .gameObject();
    // The icon and the text are raised by 6 to make room for the bar, which takes y 8 to 22.
    Picture(scene, indicator, "Icon", kLeft, {60.0f, 60.0f}, {10.0f, 6.0f}, UiStyle::kCash, UiIcon::Cash);
    Caption(scene, indicator, "Text", kLeft, {100.0f, 60.0f}, {80.0f, 6.0f}, "x2", UiStyle::kFontHeading,
            UiAlign::Left, UiStyle::kTip);
    Picture(scene, indicator, "BarBack", kBottom, {170.0f, 14.0f}, {0.0f, 8.0f}, UiStyle::kBarBack,
            UiIcon::None);
    // Has the size and place of BarBack and is created after it, so a full bar covers the back and
    // a shrinking one uncovers it.
    Image& bar =
        Picture(scene, indicator, "Bar", kBottom, {170.0f, 14.0f}, {0.0f, 8.0f}, UiStyle::kTip, UiIcon::None);
    bar.raycastTarget = false;
    indicator.SetActive(false);
    ui.offers.coin2xTimerObj = Ref<GameObject>(indicator);
    ui.offers.coin2XTimerImg = Ref<Image>(bar);
}

// Both counters are 300 wide and centred at -170 and 170, so they span -320 to -20 and 20 to 320,
// with 40 units between them. The "0" stands until the holder of the returned reference writes an
// amount.
Ref<Text> ShopCounter(Scene& scene, GameObject& card, const std::string& name, float x, UiIcon icon,
                      glm::vec4 color) {
    GameObject& back =
        Picture(scene, card, name, kTop, {300.0f, UiStyle::kCounterHeight}, {x, -150.0f}, UiStyle::kPanel)
            .gameObject();
    Picture(scene, back, "Icon", kLeft, {64.0f, 64.0f}, {12.0f, 0.0f}, color, icon);
    return Ref<Text>(Caption(scene, back, "Amount", kLeft, {210.0f, 80.0f}, {86.0f, 0.0f}, "0",
                             UiStyle::kFontCounter, UiAlign::Left, UiStyle::kText));
}

// The button that opens the shop goes on the game canvas and the shop itself on `panels`, so the
// open shop lies over its own button.
void BuildShop(Scene& scene, GameObject& canvas, GameObject& panels, UIManager& ui) {
    // Above the hub and the map buttons, and hidden with them until the hub has been introduced.
    RectTransform& group = Widget(scene, canvas, "GameplayShopScreen", kBottomRight, {130.0f, 130.0f},
                                  {-UiStyle::kMargin, 720.0f});
    group.gameObject().AddComponent<Animator>().SetController(GroupController());
    Button& open = Press(scene, group.gameObject(), "ShopButtonClick", kCenter, {130.0f, 130.0f}, {},
                         UiStyle::kPanel, [&ui] { ui.ShopButtonClick(); });
    Picture(scene, open.gameObject(), "Icon", kCenter, {90.0f, 90.0f}, {}, UiStyle::kCash, UiIcon::Cash)
        .raycastTarget = false;
    group.gameObject().SetActive(false);
    ui.gameplayShopScreen = Ref<GameObject>(group.gameObject());

    GameObject& shop =
        Picture(scene, panels, "ShopScreen", kCenter, {4000.0f, 4000.0f}, {}, UiStyle::kDim, UiIcon::None)
            .gameObject();
    auto& offers = shop.AddComponent<ShopOffers>();
    GameObject& card =
        Picture(scene, shop, "ShopCard", kCenter, {900.0f, 700.0f}, {}, UiStyle::kCard).gameObject();
    Caption(scene, card, "Title", kTopLeft, {600.0f, 90.0f}, {30.0f, -24.0f}, "Shop", UiStyle::kFontTitle,
            UiAlign::Left, UiStyle::kText);
    Press(
        scene, card, "ShopButtonBackClick", kTopRight, {90.0f, 90.0f}, {-20.0f, -20.0f}, UiStyle::kWarning,
        [&ui] { ui.ShopButtonBackClick(); }, UiIcon::Close);
    ui.offers.totalCashTextShopScreen =
        ShopCounter(scene, card, "ShopCash", -170.0f, UiIcon::Cash, UiStyle::kCash);
    ui.offers.totalTipTextShopScreen =
        ShopCounter(scene, card, "ShopTip", 170.0f, UiIcon::Tip, UiStyle::kTip);

    // Runs from -280 to -640 in a card 700 high, so a second row would need a taller card.
    GameObject& row =
        Picture(scene, card, "CoinsOffer", kTop, {820.0f, 360.0f}, {0.0f, -280.0f}, UiStyle::kPanelLight)
            .gameObject();
    Picture(scene, row, "Icon", kLeft, {150.0f, 150.0f}, {30.0f, 0.0f}, UiStyle::kCash, UiIcon::Cash);
    Caption(scene, row, "Amount", kTopLeft, {560.0f, 90.0f}, {210.0f, -30.0f},
            std::to_string(ShopOffers::kAdCoins) + " cash", UiStyle::kFontHeading, UiAlign::Left,
            UiStyle::kTextDark);
    Caption(scene, row, "Line", kTopLeft, {560.0f, 60.0f}, {210.0f, -110.0f}, "for one video",
            UiStyle::kFontBody, UiAlign::Left, UiStyle::kTextDark);
    // Captured by value as a Ref and tested at the press, so a press with no component behind it
    // does nothing. A plain reference to `offers` could not be tested that way.
    Ref<ShopOffers> coins(offers);
    WatchButton(scene, row, "ShowAdsForCoin", {180.0f, 30.0f}, [coins] {
        if (coins) coins->ShowAdsForCoin();
    });
    shop.SetActive(false);
    ui.offers.shopScreen = Ref<GameObject>(shop);
}

}  // namespace

// The panel layer has to exist before the three offer panels and the shop, which become its
// children. Call this once per scene: a second call would add another set of widgets and point
// `ui.offers` at the new ones, leaving the old ones in place.
void BuildOfferScreens(Scene& scene, GameObject& canvas, UIManager& ui) {
    BuildOfferButtons(scene, ui);
    BuildBoostIndicator(scene, canvas, ui);
    GameObject& panels = LayerAbove(scene, canvas, "OfferPanelsCanvas", kPanelsOrder);
    OffersScreen& o = ui.offers;
    o.coin2XCoinPanel = Ref<GameObject>(OfferPanel(
        scene, panels, "Coin2XCoinPanel", "Double coins", "Every delivery pays twice for a while",
        UiIcon::Cash, "WatchAdFor2XCoins", [&ui] { ui.WatchAdFor2XCoins(); }, "Coin2xBackButton",
        [&ui] { ui.Coin2xBackButton(); }));
    o.superDeliveryPanel = Ref<GameObject>(OfferPanel(
        scene, panels, "SuperDeliveryPanel", "Super delivery", "A boost for your busy orders", UiIcon::Star,
        "WatchAdForSuperDelivery", [&ui] { ui.WatchAdForSuperDelivery(); }, "SuperDeliveryBackButton",
        [&ui] { ui.SuperDeliveryBackButton(); }));
    o.autoRefillPanel = Ref<GameObject>(OfferPanel(
        scene, panels, "AutoRefillPanel", "Auto refill", "Your restaurants fill up your orders", UiIcon::Box,
        "AutoRefillAdBtnClick", [&ui] { ui.AutoRefillAdBtnClick(); }, "AutoRefillBackClick",
        [&ui] { ui.AutoRefillBackClick(); }));
    BuildShop(scene, canvas, panels, ui);
}

// Copies four values and touches no widget, so it can run before or after BuildOfferScreens, which
// neither reads nor writes them. The refill has a total but no interval, since its button stands
// in view from the start.
void SetOfferTimes(UIManager& ui, const OfferTuning& times) {
    ui.offers.totalTimeFor2XCoin = times.totalTimeFor2XCoin;
    ui.offers.totalTimeForAutoRefill = times.totalTimeForAutoRefill;
    ui.offers.timeIntervalOf2XCoin = times.timeIntervalOf2XCoin;
    ui.offers.timeIntervalOfSuperDelivery = times.timeIntervalOfSuperDelivery;
}
