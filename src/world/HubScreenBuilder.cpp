/*
 * Builds the delivery hub, a card with three tabs of purchase rows over a dimmed backdrop, and the
 * street button that opens it. Each tab builder makes its rows from shared helpers, which return
 * references to the labels they created; the builder stores those in the UIManager's hub or
 * garage, where the game can update them. Presses go back to the UIManager through captured
 * references, so it must outlive the buttons. The rows have to exist before their list is
 * measured, and the screen is left closed with the courier's tab selected.
 */
#include "world/HubScreenBuilder.h"

#include <array>
#include <functional>
#include <string>

#include "core/UpgradeLevel.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "presentation/UiStyle.h"
#include "progression/CashImage.h"
#include "world/ScreenParts.h"

namespace {

using ScreenParts::Caption;
using ScreenParts::Picture;
using ScreenParts::Widget;

using ScreenParts::kBottomRight;
using ScreenParts::kLeft;
using ScreenParts::kRight;
using ScreenParts::kTop;
using ScreenParts::kTopLeft;
using ScreenParts::kTopRight;
using ScreenParts::Press;
using ScreenParts::RaisedButton;

constexpr float kHubWidth = 1000.0f;  // fits the 1080-unit width of a portrait screen
// The card stands on the screen's bottom margin and stops under the band where toasts rest,
// so a refusal's toast never covers the card's own counters or tabs. Every screen is 1920 units
// high; six rows still fit.
constexpr float kHubHeight = 1920.0f - UiStyle::kMargin - ScreenParts::kToastBandBottom - UiStyle::kSpacing;
// The tabs start 220 down and are 110 high, so they end at 330 and the lists begin 30 below them.
constexpr float kListTop = 360.0f;  // title, counters and tabs above the lists
// Leaves 30 on either side of the 1000-wide card, the same span the three tabs cover.
constexpr float kRowWidth = 940.0f;
// RowFrame sizes the rows with this and FitRows multiplies by it, so a row of another height would
// make the scroll length wrong.
constexpr float kRowHeight = 170.0f;

// A tab's list: a view filling the hub's list area that clips and scrolls its rows.
GameObject& List(Scene& scene, GameObject& area, const std::string& name) {
    // The view stays put and clips, while its child "Rows" is what moves. That child starts with
    // zero height and gets its real one from FitRows once the rows are in.
    GameObject& view = scene.CreateObject(name, &area.transform());
    view.AddComponent<RectTransform>().Stretch();
    view.AddComponent<RectMask>();
    RectTransform& list = Widget(scene, view, "Rows", kTop, {kRowWidth, 0.0f}, {0.0f, 0.0f});
    auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = UiStyle::kSpacing;
    layout.childAlignment = UiAlign::Top;
    view.AddComponent<ScrollRect>().content = Ref<RectTransform>(list);
    return view;
}

// The rows of `view` are all built: its content is as tall as they are.
void FitRows(GameObject& view) {
    RectTransform& rows = *view.GetComponent<ScrollRect>()->content;
    // Each direct child counts as one row, so nothing else may be parented there. Six rows give 6
    // * 170 = 1020 plus five gaps; an empty list would come out at minus one gap, so this is
    // called only after the rows are added.
    const auto count = static_cast<float>(rows.transform().childCount());
    rows.sizeDelta.y = count * kRowHeight + (count - 1.0f) * UiStyle::kSpacing;
}

// Rows must be added here and not to the view itself, because the layout group that stacks them
// sits on this object. `view` has to come from List: the ScrollRect is used without a check.
GameObject& RowsOf(GameObject& view) {
    return view.GetComponent<ScrollRect>()->content->gameObject();
}

// The money picture and the price on a buy button; returns the price label. Once the label reads
// "MAX" the picture goes and the label moves to (-80, -20), so the label is placed and centred
// from the button's middle: that offset then brings it over where the picture was.
Ref<Text> Price(Scene& scene, GameObject& button, UiIcon money, float y) {
    // In a 320-wide button the picture covers 20 to 76 from the left edge. The label, 160 wide and
    // centred 50 right of the middle, covers 130 to 290, so the two stay apart; moved to -80 it
    // covers 0 to 160 instead.
    Image& picture =
        Picture(scene, button, "CashImage", kLeft, {56.0f, 56.0f}, {20.0f, y}, glm::vec4(1.0f), money);
    Text& price = Caption(scene, button, "Price", ScreenParts::kCenter, {160.0f, 60.0f}, {50.0f, y}, "0",
                          UiStyle::kFontBody, UiAlign::Center, UiStyle::kText);
    // The component sits on the picture and is given the label, which ties the picture to what the
    // price reads.
    picture.gameObject().AddComponent<CashImage>().text = Ref<Text>(price);
    return Ref<Text>(price);
}

// What UpgradeRow hands back for the tab builder to store. The button is included so that a badge
// can be hung on it.
struct UpgradeLabels {
    Ref<Text> level, value, price;
    Ref<GameObject> button;
};

// A red dot on the top corner of `parent`, hidden until the game says something is affordable.
Ref<GameObject> Badge(Scene& scene, GameObject& parent) {
    // The offset of 10 right and 10 up lets the dot overhang the corner.
    Image& dot = Picture(scene, parent, "UpdateAvailable", kTopRight, {44.0f, 44.0f}, {10.0f, 10.0f},
                         UiStyle::kBadge, UiIcon::Circle);
    // The dot lies over part of the button, so it must let presses through to it.
    dot.raycastTarget = false;
    dot.gameObject().SetActive(false);
    return Ref<GameObject>(dot.gameObject());
}

// A row of a hub tab: its panel in the list, the picture of what it buys and its title.
GameObject& RowFrame(Scene& scene, GameObject& list, const std::string& title, UiIcon icon) {
    // The title doubles as the object's name. No position is given because the list's layout group
    // places the row.
    Image& row = Picture(scene, list, title, kTop, {kRowWidth, kRowHeight}, {}, UiStyle::kPanelLight);
    GameObject& r = row.gameObject();
    Picture(scene, r, "Icon", kLeft, {110.0f, 110.0f}, {24.0f, 0.0f}, UiStyle::kButtonFace, icon);
    Caption(scene, r, "Title", kTopLeft, {400.0f, 60.0f}, {150.0f, -18.0f}, title, UiStyle::kFontBody);
    return r;
}

// Sits on the row's second line, 96 down, and ends at 300, where the value or the box picture
// begins. `text` is only what it reads until the game sets the level.
Ref<Text> LevelCaption(Scene& scene, GameObject& row, const std::string& text) {
    return Ref<Text>(Caption(scene, row, "Level", kTopLeft, {150.0f, 50.0f}, {150.0f, -96.0f}, text,
                             UiStyle::kFontSmall, UiAlign::Left, UiStyle::kButtonShade));
}

// `handler` only names the button object; what a press does is `onClick`. `money` likewise only
// picks the picture beside the price.
UpgradeLabels UpgradeRow(Scene& scene, GameObject& list, const std::string& title, UiIcon icon, UiIcon money,
                         const std::string& handler, std::function<void()> onClick) {
    GameObject& r = RowFrame(scene, list, title, icon);
    UpgradeLabels labels;
    labels.level = LevelCaption(scene, r, "LVL 1");
    labels.value = Ref<Text>(Caption(scene, r, "Value", kTopLeft, {230.0f, 50.0f}, {300.0f, -96.0f}, "",
                                     UiStyle::kFontSmall, UiAlign::Left, UiStyle::kButtonBuyShade));
    // The button's left edge is at 940 - 24 - 320 = 596, clear of the title, which ends at 550,
    // and of the value, which ends at 530.
    Button& buy = Press(scene, r, handler, kRight, {320.0f, 120.0f}, {-24.0f, 0.0f}, UiStyle::kButtonBuy,
                        std::move(onClick));
    labels.price = Price(scene, buy.gameObject(), money, 0.0f);
    labels.button = Ref<GameObject>(buy.gameObject());
    return labels;
}

// Like UpgradeLabels, with the box picture beside the capacity and the caption above the price in
// place of the button.
struct VehicleLabels {
    Ref<Text> level, capacity, price, unlock;
    Ref<GameObject> order;
};

// `icon` pictures the body the row's purchase puts the courier on.
VehicleLabels VehicleRow(Scene& scene, GameObject& list, const std::string& title, UiIcon icon, UiIcon money,
                         const std::string& handler, std::function<void()> onClick) {
    GameObject& r = RowFrame(scene, list, title, icon);
    VehicleLabels labels;
    labels.level = LevelCaption(scene, r, "LVL 0");
    Image& order = Picture(scene, r, "Order", kTopLeft, {50.0f, 50.0f}, {300.0f, -96.0f},
                           UiStyle::kButtonBuyShade, UiIcon::Box);
    labels.order = Ref<GameObject>(order.gameObject());
    labels.capacity = Ref<Text>(Caption(scene, r, "Capacity", kTopLeft, {150.0f, 50.0f}, {360.0f, -96.0f}, "",
                                        UiStyle::kFontSmall, UiAlign::Left, UiStyle::kButtonBuyShade));
    // Taller than an upgrade row's button because it holds two lines. The caption takes 8 to 58
    // from the top; the price, centred 28 below the middle, takes 68 to 128 of the 140.
    Button& buy = Press(scene, r, handler, kRight, {320.0f, 140.0f}, {-24.0f, 0.0f}, UiStyle::kButtonBuy,
                        std::move(onClick));
    labels.unlock =
        Ref<Text>(Caption(scene, buy.gameObject(), "Caption", kTop, {300.0f, 50.0f}, {0.0f, -8.0f},
                          "Unlock Now!", UiStyle::kFontSmall, UiAlign::Center, UiStyle::kText));
    labels.price = Price(scene, buy.gameObject(), money, -28.0f);
    return labels;
}

// Returns the tab's Image rather than its Button, because selection is shown by swapping that
// image's sprite. The tab is created white and gets its first sprite at the end of BuildHubScreen.
Image& Tab(Scene& scene, GameObject& hub, const std::string& handler, const std::string& caption, float x,
           std::function<void()> onClick) {
    Button& tab =
        Press(scene, hub, handler, kTop, {300.0f, 110.0f}, {x, -220.0f}, glm::vec4(1.0f), std::move(onClick));
    Caption(scene, tab.gameObject(), "Text", {0.5f, 0.5f}, {280.0f, 90.0f}, {}, caption, UiStyle::kFontBody,
            UiAlign::Center, UiStyle::kText);
    return *tab.gameObject().GetComponent<Image>();
}

// The two counters are 260 wide and start at 30 and 310, which leaves 20 between them. They read
// "0" until the game writes the amounts.
Ref<Text> HubCounter(Scene& scene, GameObject& hub, const std::string& name, float x, UiIcon icon,
                     glm::vec4 color) {
    Image& back =
        Picture(scene, hub, name, kTopLeft, {260.0f, UiStyle::kCounterHeight}, {x, -110.0f}, UiStyle::kPanel);
    Picture(scene, back.gameObject(), "Icon", kLeft, {64.0f, 64.0f}, {12.0f, 0.0f}, color, icon);
    return Ref<Text>(Caption(scene, back.gameObject(), "Amount", kLeft, {170.0f, 80.0f}, {86.0f, 0.0f}, "0",
                             UiStyle::kFontCounter, UiAlign::Left, UiStyle::kText));
}

// The first two rows show a cash price and the countdown row a tip price. Only the carrying
// capacity row gets a badge of its own.
void BuildPlayerTab(Scene& scene, GameObject& list, UIManager& ui) {
    HubScreen& h = ui.hub;
    UpgradeLabels c =
        UpgradeRow(scene, list, "Carrying capacity", UiIcon::Box, UiIcon::Cash,
                   "CarryingCapacityUpgradeButton", [&ui] { ui.CarryingCapacityUpgradeButton(); });
    h.carryingLevelText = c.level, h.carryingCapacityText = c.value, h.carryingPriseText = c.price;
    if (c.button) ui.updateAvailableDeliveryHubButtonCapacity = Badge(scene, *c.button);
    UpgradeLabels s = UpgradeRow(scene, list, "Food stale time", UiIcon::Star, UiIcon::Cash,
                                 "StaleCapacityUpgradeButton", [&ui] { ui.StaleCapacityUpgradeButton(); });
    h.staleLevelText = s.level, h.staleCapacityText = s.value, h.stalePriseText = s.price;
    UpgradeLabels d =
        UpgradeRow(scene, list, "Countdown time", UiIcon::Speed, UiIcon::Tip,
                   "CountDownCapacityUpgradeButton", [&ui] { ui.CountDownCapacityUpgradeButton(); });
    h.countDownLevelText = d.level, h.countDownCapacityText = d.value, h.countDownPriseText = d.price;
}

// Mirrors the courier's tab, again with tips for the countdown alone, but stores into the staff
// labels and adds no badges.
void BuildStaffTab(Scene& scene, GameObject& list, UIManager& ui) {
    HubScreen& h = ui.hub;
    UpgradeLabels e = UpgradeRow(scene, list, "Staff", UiIcon::Staff, UiIcon::Cash,
                                 "EmployeeStaffUpgradeButton", [&ui] { ui.EmployeeStaffUpgradeButton(); });
    h.employeeListStaffLevelText = e.level, h.employeeListCapacityText = e.value,
    h.employeeListPriseText = e.price;
    UpgradeLabels s = UpgradeRow(scene, list, "Staff stale time", UiIcon::Star, UiIcon::Cash,
                                 "StaleTimeStaffUpgradeButton", [&ui] { ui.StaleTimeStaffUpgradeButton(); });
    h.staleCapacityStaffLevelText = s.level, h.staleCapacityStaffText = s.value,
    h.stalePriseStaffText = s.price;
    UpgradeLabels d = UpgradeRow(scene, list, "Staff countdown", UiIcon::Speed, UiIcon::Tip,
                                 "CountDownStaffUpgradeButton", [&ui] { ui.CountDownStaffUpgradeButton(); });
    h.countDownStaffLevelText = d.level, h.countDownCapacityStaffText = d.value,
    h.countDownPriseStaffText = d.price;
}

// Rows in slot order; each is named after the courier's body on that slot, which for the second
// slot is the motorcycle and for the fourth the bicycle with its spinning wheels.
struct VehicleRowLook {
    // `press` is a pointer to a UIManager method, so the table can be constant and needs no
    // UIManager until the rows are built.
    const char* title;
    UiIcon icon;
    const char* handler;
    void (UIManager::*press)();
};

// A row's index also selects its entry in kGarageRows and its currency, so moving a line here
// alone would attach a vehicle's button to another slot's labels and price picture.
constexpr std::array<VehicleRowLook, 6> kVehicleRows{{
    {"Skateboard", UiIcon::Skateboard, "SkateBoardUpgradeButton", &UIManager::SkateBoardUpgradeButton},
    {"Motorcycle", UiIcon::Motorcycle, "MotorCycleUpgradeButton", &UIManager::MotorCycleUpgradeButton},
    {"Scooter", UiIcon::Scooter, "ScooterUpgradeButton", &UIManager::ScooterUpgradeButton},
    {"Bicycle", UiIcon::Bicycle, "BikeUpgradeButton", &UIManager::BikeUpgradeButton},
    {"Car", UiIcon::Car, "CarUpgradeButton", &UIManager::CarUpgradeButton},
    {"Van", UiIcon::Van, "VanUpgradeButton", &UIManager::VanUpgradeButton},
}};

void BuildVehicleTab(Scene& scene, GameObject& list, UIManager& ui) {
    GarageScreen& g = ui.garage;
    for (size_t i = 0; i < kVehicleRows.size(); ++i) {
        const VehicleRowLook& look = kVehicleRows[i];
        // Pointers to GarageScreen members: `g.*into.levelText` is the level label of this slot,
        // so one loop can fill separately named fields.
        const GarageRowLabels& into = kGarageRows[i];
        // The picture follows the currency rule in UpgradeLevel instead of a second list here that
        // could drift from it.
        const UiIcon money =
            UpgradeLevel::VehicleCurrency(static_cast<int>(i)) == Currency::Cash ? UiIcon::Cash : UiIcon::Tip;
        // Captured by value, since the press comes long after this loop's locals are gone.
        const auto press = look.press;
        const VehicleLabels v = VehicleRow(scene, list, look.title, look.icon, money, look.handler,
                                           [&ui, press] { (ui.*press)(); });
        g.*into.levelText = v.level, g.*into.capacityText = v.capacity, g.*into.priceText = v.price;
        g.*into.orderObj = v.order, g.*into.unlockText = v.unlock;
    }
}

}  // namespace

// Stands right above the map button, which starts 420 up and is 130 high: that one ends at 550 and
// this one begins at 570.
void BuildHubButton(Scene& scene, GameObject& canvas, UIManager& ui) {
    // The style's button look, a face over its darker shade, so it stands out on the street.
    Button& open = RaisedButton(scene, canvas, "UpgradeButtonClick", kBottomRight, {130.0f, 130.0f},
                                {-UiStyle::kMargin, 570.0f}, UiIcon::Hub, [&ui] { ui.UpgradeButtonClick(); });
    ui.updateAvailableDeliveryHub = Badge(scene, open.gameObject());
}

void BuildHubScreen(Scene& scene, GameObject& canvas, UIManager& ui) {
    // The hub covers the game screen, so a press on it never reaches the street below.
    GameObject& hub = Picture(scene, canvas, "DilevryHubScreen", {0.5f, 0.5f}, {4000.0f, 4000.0f}, {},
                              glm::vec4(0.0f, 0.0f, 0.0f, 0.8f), UiIcon::None)
                          .gameObject();
    hub.GetComponent<RectTransform>()->Stretch(0.0f);
    GameObject& card = Picture(scene, hub, "HubCard", {0.5f, 0.0f}, {kHubWidth, kHubHeight},
                               {0.0f, UiStyle::kMargin}, UiStyle::kCard)
                           .gameObject();
    Caption(scene, card, "Title", kTopLeft, {600.0f, 80.0f}, {30.0f, -20.0f}, "Delivery Hub",
            UiStyle::kFontTitle, UiAlign::Left, UiStyle::kText);
    Press(
        scene, card, "DilevryHubBackButton", kTopRight, {90.0f, 90.0f}, {-20.0f, -20.0f}, UiStyle::kWarning,
        [&ui] { ui.DilevryHubBackButton(); }, UiIcon::Close);
    // These are the hub's own counters, separate from the pair on the game screen's top bar, so
    // both pairs have to be updated when the amounts change.
    ui.totalCashTextUpgradeScreen = HubCounter(scene, card, "HubCash", 30.0f, UiIcon::Cash, UiStyle::kCash);
    ui.totalTipTextUpgradeScreen = HubCounter(scene, card, "HubTip", 310.0f, UiIcon::Tip, UiStyle::kTip);

    HubScreen& h = ui.hub;
    // The three tabs share one selected and one unselected look: the same panel shape, differing
    // only in colour.
    h.playerSelectSprite = h.staffSelectSprite = h.vehicleSelectSprite =
        Sprite{UiStyle::kButtonFace, IconId(UiIcon::Panel)};
    h.playerUnSelectSprite = h.staffUnSelectSprite = h.vehicleUnSelectSprite =
        Sprite{UiStyle::kButtonDisabled, IconId(UiIcon::Panel)};
    h.playerContainsButton = Ref<Image>(
        Tab(scene, card, "PlayerContainsButton", "Courier", -320.0f, [&ui] { ui.PlayerContainsButton(); }));
    h.staffContainsButton = Ref<Image>(
        Tab(scene, card, "StaffContainsButton", "Staff", 0.0f, [&ui] { ui.StaffContainsButton(); }));
    h.vehiclesContainsButton = Ref<Image>(
        Tab(scene, card, "VehicleContainsButton", "Vehicles", 320.0f, [&ui] { ui.VehicleContainsButton(); }));

    // Takes what is left of the card below the tabs, less 30 at the bottom. All three lists fill
    // this same area, so only one of them should be active at a time.
    RectTransform& area =
        Widget(scene, card, "HubLists", kTop, {kHubWidth, kHubHeight - kListTop - 30.0f}, {0.0f, -kListTop});
    GameObject& player = List(scene, area.gameObject(), "PlayerScorllView");
    GameObject& staff = List(scene, area.gameObject(), "StaffScorllView");
    GameObject& vehicles = List(scene, area.gameObject(), "VehiclesScorllView");
    BuildPlayerTab(scene, RowsOf(player), ui);
    BuildStaffTab(scene, RowsOf(staff), ui);
    BuildVehicleTab(scene, RowsOf(vehicles), ui);
    // Has to follow the tab builders, because the height is taken from the number of rows present.
    for (GameObject* view : {&player, &staff, &vehicles}) FitRows(*view);
    h.playerScorllView = Ref<GameObject>(player);
    h.staffScorllView = Ref<GameObject>(staff);
    h.vehiclesScorllView = Ref<GameObject>(vehicles);

    // The hub opens on the courier's own upgrades.
    h.playerContainsButton->sprite = h.playerSelectSprite;
    h.staffContainsButton->sprite = h.staffUnSelectSprite;
    h.vehiclesContainsButton->sprite = h.vehicleUnSelectSprite;
    // Matches the sprites set above: the courier's list stays active under the selected tab and
    // the other two are hidden.
    staff.SetActive(false);
    vehicles.SetActive(false);
    // Hiding the backdrop hides the card and everything in it, so the hub starts closed; the
    // reference stored next lets the UIManager show it.
    hub.SetActive(false);
    h.dilevryHubScreen = Ref<GameObject>(hub);
}
