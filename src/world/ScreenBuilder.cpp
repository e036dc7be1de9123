#include "world/ScreenBuilder.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "delivery/CarriedOrderCards.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/UiStyle.h"
#include "presentation/VibrationManager.h"
#include "rewards/OfferBanner.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/AdvertCardBuilder.h"
#include "world/CoinFlightBuilder.h"
#include "world/HubScreenBuilder.h"
#include "world/MapScreenBuilder.h"
#include "world/OfferScreenBuilder.h"
#include "world/OfflineScreenBuilder.h"
#include "world/SoundBank.h"

namespace {

// Where a widget sits in its parent: anchors and pivot at one point of the parent, then an
// offset from there.
struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 size{100.0f};
    glm::vec2 position{0.0f};
    glm::vec2 pivot{-1.0f};  // below 0: the same as the anchor
};

constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f}, kCenter{0.5f, 0.5f},
    kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f};

RectTransform& Widget(Scene& scene, GameObject& parent, const std::string& name, const Place& at) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = at.anchor;
    rect.pivot = at.pivot.x < 0.0f ? at.anchor : at.pivot;
    rect.sizeDelta = at.size;
    rect.anchoredPosition = at.position;
    return rect;
}

Image& Panel(Scene& scene, GameObject& parent, const std::string& name, const Place& at, glm::vec4 color,
             UiIcon icon = UiIcon::None) {
    RectTransform& rect = Widget(scene, parent, name, at);
    auto& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    image.sprite.iconId = IconId(icon);
    return image;
}

Text& Label(Scene& scene, GameObject& parent, const std::string& name, const Place& at,
            const std::string& text, float size, UiAlign align = UiAlign::Center,
            glm::vec4 color = UiStyle::kText) {
    RectTransform& rect = Widget(scene, parent, name, at);
    auto& label = rect.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = align;
    label.color = color;
    return label;
}

Text& FillLabel(Scene& scene, GameObject& parent, const std::string& text, float size,
                UiAlign align = UiAlign::Center, glm::vec4 color = UiStyle::kText) {
    Text& label = Label(scene, parent, "Text", {}, text, size, align, color);
    label.gameObject().GetComponent<RectTransform>()->Stretch(UiStyle::kPadding);
    return label;
}

// A button whose object carries its handler's name, so scripts can press it by that name.
Button& ButtonFor(Scene& scene, GameObject& parent, const std::string& handler, const Place& at,
                  const std::string& caption, std::function<void()> onClick,
                  glm::vec4 face = UiStyle::kButtonFace, UiIcon icon = UiIcon::None) {
    Image& image = Panel(scene, parent, handler, at, face, icon);
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick = std::move(onClick);
    if (!caption.empty()) FillLabel(scene, image.gameObject(), caption, UiStyle::kFontSmall);
    return button;
}

// The offer buttons slide out while the camera looks at a special customer, and back after.
std::shared_ptr<const AnimatorController> ButtonGroupController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Shown").AddState("Hidden").AddTrigger("On").AddTrigger("Off");
    controller->OnTrigger("Shown", "Hidden", "On").OnTrigger("Hidden", "Shown", "Off");
    return controller;
}

std::shared_ptr<const AnimatorController> BannerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Open").AddState("Closed").AddTrigger("Close");
    controller->OnTrigger("Open", "Closed", "Close");
    return controller;
}

// A counter at the top of the screen: an icon and the amount.
Text& Counter(Scene& scene, GameObject& bar, const std::string& name, float x, UiIcon icon, glm::vec4 color) {
    Image& back =
        Panel(scene, bar, name, {kTopLeft, {300.0f, UiStyle::kCounterHeight}, {x, 0.0f}}, UiStyle::kPanel);
    Panel(scene, back.gameObject(), "Icon", {kLeft, {70.0f, 70.0f}, {14.0f, 0.0f}}, color, icon);
    return Label(scene, back.gameObject(), "Amount", {kLeft, {200.0f, 80.0f}, {96.0f, 0.0f}}, "0",
                 UiStyle::kFontCounter, UiAlign::Left);
}

TemplateRef FoodEntryTemplate(Scene& scene, FoodType food) {
    return scene.CreateTemplate("Order" + FoodTypeName(food), [&scene, food](GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.sizeDelta = {220.0f, 110.0f};
        root.AddComponent<Image>().color = UiStyle::kPanelLight;
        auto& entry = root.AddComponent<FoodItem>();
        entry.type = food;
        Panel(scene, root, "Icon", {kLeft, {86.0f, 86.0f}, {12.0f, 0.0f}}, glm::vec4(1.0f), FoodIcon(food));
        entry.foodQtyText = Ref<Text>(Label(scene, root, "Count", {kLeft, {110.0f, 90.0f}, {104.0f, 0.0f}},
                                            "0", UiStyle::kFontHeading, UiAlign::Left, UiStyle::kTextDark));
        GameObject& hand = Panel(scene, root, "HintHand", {{1.0f, 0.5f}, {70.0f, 70.0f}, {40.0f, 0.0f}},
                                 UiStyle::kButtonAd, UiIcon::Star)
                               .gameObject();
        entry.hintHand = Ref<GameObject>(hand);
    });
}

void BuildTopBar(Scene& scene, GameObject& canvas, UIManager& ui) {
    RectTransform& bar =
        Widget(scene, canvas, "TopBar",
               {kTopLeft, {1000.0f, UiStyle::kCounterHeight}, {UiStyle::kMargin, -UiStyle::kMargin}});
    ui.totalCashText =
        Ref<Text>(Counter(scene, bar.gameObject(), "CashCounter", 0.0f, UiIcon::Cash, UiStyle::kCash));
    ui.totalTipText =
        Ref<Text>(Counter(scene, bar.gameObject(), "TipCounter", 330.0f, UiIcon::Tip, UiStyle::kTip));
    ButtonFor(
        scene, canvas, "SettingButton", {kTopRight, {110.0f, 110.0f}, {-UiStyle::kMargin, -UiStyle::kMargin}},
        "", [&ui] { ui.SettingButton(); }, UiStyle::kPanel, UiIcon::Settings);
}

void BuildOrders(Scene& scene, GameObject& canvas, UIManager& ui) {
    RectTransform& list =
        Widget(scene, canvas, "CarriedOrders", {kTopLeft, {240.0f, 600.0f}, {UiStyle::kMargin, -180.0f}});
    auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = UiStyle::kSpacing;
    layout.childAlignment = UiAlign::TopLeft;
    ui.allFoodContainer = Ref<Transform>(list.transform());
    // At most four cards, then "+N" for the rest: the list must not run down over the customers.
    auto& cards = list.gameObject().AddComponent<CarriedOrderCards>();
    Image& more =
        Panel(scene, list.gameObject(), "MoreOrders", {kTopLeft, {220.0f, 80.0f}}, UiStyle::kPanelLight);
    cards.moreText = Ref<Text>(
        FillLabel(scene, more.gameObject(), "", UiStyle::kFontHeading, UiAlign::Center, UiStyle::kTextDark));
    more.gameObject().SetActive(false);
    cards.moreCard = Ref<GameObject>(more.gameObject());
    ui.foodItemTemplates.resize(kFoodTypeCount);
    for (int f = 1; f < kFoodTypeCount; ++f)
        ui.foodItemTemplates[static_cast<size_t>(f)] = FoodEntryTemplate(scene, static_cast<FoodType>(f));
    ui.awesomeTextContainer = Ref<Transform>(
        Widget(scene, canvas, "Praise", {kCenter, {600.0f, 120.0f}, {0.0f, 300.0f}}).transform());
    ui.allAwesomeStrings = {"Awesome!", "Great!", "Perfect!", "Super!", "Yummy!"};
}

void BuildHint(Scene& scene, GameObject& canvas, UIManager& ui) {
    Image& hint =
        Panel(scene, canvas, "DragToMove", {kBottom, {640.0f, 130.0f}, {0.0f, 260.0f}}, UiStyle::kPanel);
    FillLabel(scene, hint.gameObject(), "Drag to move", UiStyle::kFontHeading);
    ui.dragToMoveObj = Ref<GameObject>(hint.gameObject());
}

// One offer banner over the bottom of the screen: a title, a line, watch and close buttons.
GameObject& Banner(Scene& scene, GameObject& canvas, const std::string& name, const std::string& title,
                   const std::string& watch, std::function<void()> onWatch, const std::string& close,
                   std::function<void()> onClose, Text** line) {
    // Low on the screen: the camera frames the special customer in the middle, as it frames the
    // courier, and the banner must not cover what it offers.
    Image& panel = Panel(scene, canvas, name, {kBottom, {860.0f, 520.0f}, {0.0f, 60.0f}}, UiStyle::kPanel);
    GameObject& o = panel.gameObject();
    o.AddComponent<Animator>().SetController(BannerController());
    o.AddComponent<OfferBanner>();
    Label(scene, o, "Title", {kTop, {800.0f, 100.0f}, {0.0f, -30.0f}}, title, UiStyle::kFontTitle);
    Text& text = Label(scene, o, "Line", {kCenter, {800.0f, 90.0f}, {0.0f, 20.0f}}, "", UiStyle::kFontBody);
    if (line) *line = &text;
    Button& watchButton = ButtonFor(scene, o, watch, {kBottom, UiStyle::kButtonSize, {-200.0f, 40.0f}},
                                    "Watch ad", std::move(onWatch), UiStyle::kButtonAd);
    // The ad mark beside the caption, not under it.
    Panel(scene, watchButton.gameObject(), "AdMark", {kLeft, {70.0f, 70.0f}, {16.0f, 0.0f}}, glm::vec4(1.0f),
          UiIcon::VideoAd);
    ButtonFor(scene, o, close, {kBottom, UiStyle::kButtonSize, {200.0f, 40.0f}}, "No thanks",
              std::move(onClose), UiStyle::kButtonDisabled);
    o.SetActive(false);
    return o;
}

void BuildBanners(Scene& scene, GameObject& canvas, UIManager& ui) {
    Text* vipLine = nullptr;
    ui.partyOrderAdPanel = Ref<GameObject>(Banner(
        scene, canvas, "PartyOrderAdPanel", "Party order!", "PartyOrderShowAds",
        [&ui] { ui.PartyOrderShowAds(); }, "PartyOrderBannerClose", [&ui] { ui.PartyOrderBannerClose(); },
        nullptr));
    ui.vipAdPanel = Ref<GameObject>(Banner(
        scene, canvas, "VipAdPanel", "VIP investor", "VipShowAds", [&ui] { ui.VipShowAds(); },
        "VipBannerClose", [&ui] { ui.VipBannerClose(); }, &vipLine));
    ui.randomCoinOfVipInvestorText = Ref<Text>(vipLine);
    ui.speedUpAdPanel = Ref<GameObject>(Banner(
        scene, canvas, "SpeedUpAdPanel", "Speed-up bicycle", "SpeedUpCycleShowAds",
        [&ui] { ui.SpeedUpCycleShowAds(); }, "SpeedUpCycleBannerClose",
        [&ui] { ui.SpeedUpCycleBannerClose(); }, nullptr));
    RectTransform& offers =
        Widget(scene, canvas, "GameplayAdScreen", {kLeft, {200.0f, 600.0f}, {0.0f, -100.0f}});
    offers.gameObject().AddComponent<Animator>().SetController(ButtonGroupController());
    offers.gameObject().SetActive(false);
    ui.gameplayAdScreen = Ref<GameObject>(offers.gameObject());
    Button& map = ButtonFor(
        scene, canvas, "MapButtonClick", {{1.0f, 0.0f}, {130.0f, 130.0f}, {-UiStyle::kMargin, 420.0f}}, "",
        [&ui] { ui.MapButtonClick(); }, UiStyle::kPanel, UiIcon::Map);
    Panel(scene, map.gameObject(), "Hint", {kTop, {60.0f, 60.0f}, {0.0f, 50.0f}}, UiStyle::kBadge,
          UiIcon::Star);
    map.gameObject().SetActive(false);
    ui.mapButtonHomeScreen = Ref<GameObject>(map.gameObject());
}

Image& Toggle(Scene& scene, GameObject& screen, const std::string& handler, const std::string& caption,
              float y, std::function<void()> onClick) {
    Label(scene, screen, caption + "Label", {kTop, {420.0f, 100.0f}, {-150.0f, y}}, caption,
          UiStyle::kFontBody, UiAlign::Left);
    Button& button = ButtonFor(scene, screen, handler, {kTop, {200.0f, 100.0f}, {220.0f, y}}, "",
                               std::move(onClick), UiStyle::kPanelLight, UiIcon::Check);
    return *button.gameObject().GetComponent<Image>();
}

void BuildSettings(Scene& scene, GameObject& canvas, UIManager& ui) {
    Image& screen =
        Panel(scene, canvas, "SettingScreen", {kCenter, {900.0f, 1300.0f}, {0.0f, 0.0f}}, UiStyle::kPanel);
    GameObject& s = screen.gameObject();
    Label(scene, s, "Title", {kTop, {800.0f, 110.0f}, {0.0f, -30.0f}}, "Settings", UiStyle::kFontTitle);
    ui.onSprite = Sprite{UiStyle::kButtonBuy, IconId(UiIcon::Check)};
    ui.offSprite = Sprite{UiStyle::kButtonDisabled, IconId(UiIcon::Close)};
    ui.soundImage = Ref<Image>(
        Toggle(scene, s, "SettingSoundButton", "Sound", -200.0f, [&ui] { ui.SettingSoundButton(); }));
    ui.vibrationImage = Ref<Image>(Toggle(scene, s, "SettingVibrationButton", "Vibration", -330.0f,
                                          [&ui] { ui.SettingVibrationButton(); }));
    ui.notificationImage = Ref<Image>(Toggle(scene, s, "SettingNotificationButton", "Notifications", -460.0f,
                                             [&ui] { ui.SettingNotificationButton(); }));
    const std::array<std::pair<const char*, void (UIManager::*)()>, 4> rows{{
        {"SettingPrivacyPolicy", &UIManager::SettingPrivacyPolicy},
        {"SettingGameCenterButton", &UIManager::SettingGameCenterButton},
        {"SettingSocialLoginButton", &UIManager::SettingSocialLoginButton},
        {"SettingAppleLoginButton", &UIManager::SettingAppleLoginButton},
    }};
    const std::array<const char*, 4> captions{"Privacy policy", "Leaderboards", "Social login",
                                              "Account login"};
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto handler = rows[i].second;
        ButtonFor(scene, s, rows[i].first,
                  {kTop, {600.0f, 100.0f}, {0.0f, -610.0f - 125.0f * static_cast<float>(i)}}, captions[i],
                  [&ui, handler] { (ui.*handler)(); });
    }
    ButtonFor(
        scene, s, "SettingCloseButton", {kTopRight, {90.0f, 90.0f}, {-20.0f, -20.0f}}, "",
        [&ui] { ui.SettingCloseButton(); }, UiStyle::kWarning, UiIcon::Close);
    s.SetActive(false);
    ui.settingScreen = Ref<GameObject>(s);
}

// The toast slides within an area that starts under the counters and clips it, so it comes out
// from under them and rests below them instead of over the amounts.
void BuildToast(Scene& scene, GameObject& canvas) {
    constexpr float kBelowCounters = UiStyle::kMargin + UiStyle::kCounterHeight + UiStyle::kSpacing;
    RectTransform& area =
        Widget(scene, canvas, "ToastArea", {kTop, {1000.0f, 300.0f}, {0.0f, -kBelowCounters}});
    area.gameObject().AddComponent<RectMask>();
    Image& panel = Panel(scene, area.gameObject(), "Toast",
                         {kTop, {820.0f, 120.0f}, {0.0f, NotificationHandler::kHiddenY}}, UiStyle::kPanel);
    Text& text = FillLabel(scene, panel.gameObject(), "", UiStyle::kFontBody);
    panel.gameObject().SetActive(false);
    auto& notes = scene.CreateObject("NotificationHandler").AddComponent<NotificationHandler>();
    notes.container = Ref<RectTransform>(panel.gameObject().GetComponent<RectTransform>());
    notes.text = Ref<Text>(text);
}

void BuildSound(Scene& scene, PlayerHandler& player, const SoundBank& sounds) {
    GameObject& o = scene.CreateObject("SoundManager");
    auto& manager = o.AddComponent<SoundManager>();
    auto& music = scene.CreateObject("Music", &o.transform()).AddComponent<AudioSource>();
    music.clip = sounds.music;
    music.loop = true;
    music.volume = 0.3f;  // under the game's own sounds
    manager.bgAudioSource = Ref<AudioSource>(music);
    manager.otherAudioSource = Ref<AudioSource>(o.AddComponent<AudioSource>());
    manager.buttonPressClip = sounds.buttonPress;
    manager.newBlockUnlockClip = sounds.newBlockUnlock;
    manager.deliveryHubClip = sounds.deliveryHub;
    manager.notEnoughCoinsClip = sounds.notEnoughCoins;
    player.orderCollectedClip = sounds.orderCollected;
    player.deliverySucessClip = sounds.deliverySuccess;
    player.incorrectFoodClip = sounds.incorrectFood;
    scene.CreateObject("VibrationManager").AddComponent<VibrationManager>();
}

}  // namespace

void BuildScreens(Scene& scene, PlayerHandler& player, const std::vector<float>& offlineTipRates) {
    GameObject& canvas = scene.CreateObject("GameCanvas");
    // Scaled by height, so the counters keep their size on screen in portrait and landscape; a
    // screen narrower than the reference scales by width instead, so nothing runs into the gear.
    auto& screen = canvas.AddComponent<Canvas>();
    screen.matchWidthOrHeight = 1.0f;
    screen.keepReferenceWidth = true;
    auto& ui = scene.CreateObject("UIManager").AddComponent<UIManager>();
    BuildTopBar(scene, canvas, ui);
    BuildOrders(scene, canvas, ui);
    BuildHint(scene, canvas, ui);
    BuildBanners(scene, canvas, ui);
    BuildOfferScreens(scene, canvas, ui);
    BuildSettings(scene, canvas, ui);
    BuildHubScreen(scene, canvas, ui);
    BuildToast(scene, canvas);
    BuildMapScreen(scene, canvas, ui);
    BuildSound(scene, player, SoundBank::Make());
    BuildCoinFlight(scene, canvas, ui);
    BuildOfflineScreen(scene, canvas, ui, offlineTipRates);
    BuildAdvertCard(scene, canvas);
}
