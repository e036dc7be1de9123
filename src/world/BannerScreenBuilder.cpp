#include "world/BannerScreenBuilder.h"

#include <functional>
#include <memory>
#include <string>

#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "rewards/OfferBanner.h"
#include "world/ScreenParts.h"

namespace {

using namespace ScreenParts;

// The offer buttons slide out while the camera looks at a special customer, and back after.
std::shared_ptr<const AnimatorController> ButtonGroupController() {
    // On leads only out of Shown and Off only out of Hidden, so the two triggers have to be fired
    // in turn to move the group.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Shown").AddState("Hidden").AddTrigger("On").AddTrigger("Off");
    controller->OnTrigger("Shown", "Hidden", "On").OnTrigger("Hidden", "Shown", "Off");
    return controller;
}

// Closed is an end state: no trigger in this graph leads back to Open.
std::shared_ptr<const AnimatorController> BannerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Open").AddState("Closed").AddTrigger("Close");
    controller->OnTrigger("Open", "Closed", "Close");
    return controller;
}

// A plain button with its caption over it.
Button& CaptionedPress(Scene& scene, GameObject& parent, const std::string& handler, float x,
                       const std::string& caption, glm::vec4 face, std::function<void()> onClick) {
    // The button is anchored to the parent's bottom centre, so x counts from the middle: a banner
    // uses -200 and 200 to set its two buttons side by side, both raised by 40.
    Button& button = Press(scene, parent, handler, kBottom, UiStyle::kButtonSize, {x, 40.0f}, face,
                           std::move(onClick), UiIcon::None);
    FillCaption(scene, button.gameObject(), caption, UiStyle::kFontSmall);
    return button;
}

// What a caller may want of a finished banner. Both members refer to objects the scene holds; the
// struct owns neither, so copying it or letting it go leaves the banner as it is.
struct BannerParts {
    GameObject& panel;
    Text& line;
};

// One offer banner over the bottom of the screen: a title, a line, watch and close buttons.
BannerParts Banner(Scene& scene, GameObject& canvas, const std::string& name, const std::string& title,
                   const std::string& watch, std::function<void()> onWatch, const std::string& close,
                   std::function<void()> onClose) {
    // Low on the screen: the camera frames the special customer in the middle, as it frames the
    // courier, and the banner must not cover what it offers; above the advert strip (110 high),
    // so its buttons are not pressed against it. Opaque, as the banners share their place: one
    // opened over another hides it whole.
    GameObject& o =
        Picture(scene, canvas, name, kBottom, {860.0f, 520.0f}, {0.0f, 150.0f}, UiStyle::kCard, UiIcon::None)
            .gameObject();
    o.AddComponent<Animator>().SetController(BannerController());
    o.AddComponent<OfferBanner>();
    Caption(scene, o, "Title", kTop, {800.0f, 100.0f}, {0.0f, -30.0f}, title, UiStyle::kFontTitle,
            UiAlign::Center, UiStyle::kText);
    Text& line = Caption(scene, o, "Line", kCenter, {800.0f, 90.0f}, {0.0f, 20.0f}, "", UiStyle::kFontBody,
                         UiAlign::Center, UiStyle::kText);
    Button& watchButton =
        CaptionedPress(scene, o, watch, -200.0f, "Watch ad", UiStyle::kButtonAd, std::move(onWatch));
    // The ad mark beside the caption, not under it.
    Picture(scene, watchButton.gameObject(), "AdMark", kLeft, {70.0f, 70.0f}, {16.0f, 0.0f}, glm::vec4(1.0f),
            UiIcon::VideoAd);
    CaptionedPress(scene, o, close, 200.0f, "No thanks", UiStyle::kButtonDisabled, std::move(onClose));
    o.SetActive(false);
    return {o, line};
}

}  // namespace

void BuildOfferBanners(Scene& scene, GameObject& canvas, UIManager& ui) {
    // Only the panel is kept here. The BannerParts is a temporary that ends with this statement,
    // but the Ref is made from the scene's object, not from the temporary.
    ui.partyOrderAdPanel = Ref<GameObject>(Banner(
                                               scene, canvas, "PartyOrderAdPanel", "Party order!",
                                               "PartyOrderShowAds", [&ui] { ui.PartyOrderShowAds(); },
                                               "PartyOrderBannerClose", [&ui] { ui.PartyOrderBannerClose(); })
                                               .panel);
    const BannerParts vip = Banner(
        scene, canvas, "VipAdPanel", "VIP investor", "VipShowAds", [&ui] { ui.VipShowAds(); },
        "VipBannerClose", [&ui] { ui.VipBannerClose(); });
    ui.vipAdPanel = Ref<GameObject>(vip.panel);
    // The VIP banner is the one whose line is handed on too, which is why its parts are held in a
    // variable first.
    ui.randomCoinOfVipInvestorText = Ref<Text>(vip.line);
    ui.speedUpAdPanel =
        Ref<GameObject>(Banner(
                            scene, canvas, "SpeedUpAdPanel", "Speed-up bicycle", "SpeedUpCycleShowAds",
                            [&ui] { ui.SpeedUpCycleShowAds(); }, "SpeedUpCycleBannerClose",
                            [&ui] { ui.SpeedUpCycleBannerClose(); })
                            .panel);
    // The group is an empty frame, 200 by 600, on the left side and 100 below the middle. Whatever
    // is parented to it is shown and hidden with it.
    RectTransform& offers =
        Widget(scene, canvas, "GameplayAdScreen", kLeft, {200.0f, 600.0f}, {0.0f, -100.0f});
    offers.gameObject().AddComponent<Animator>().SetController(ButtonGroupController());
    offers.gameObject().SetActive(false);
    ui.gameplayAdScreen = Ref<GameObject>(offers.gameObject());
}
