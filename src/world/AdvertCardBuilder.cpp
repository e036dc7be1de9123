/*
 * Builds the pictures of the local ad network and hands them over to it. The network object is
 * made first, because the card stores its countdown text there and its close button calls back
 * into it. The banner goes on the canvas passed in, while the card gets a layer of its own above
 * it. The caller receives the network with its strip, card and countdown references filled in.
 */
#include "world/AdvertCardBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/UiStyle.h"
#include "world/ScreenParts.h"

namespace {

using ScreenParts::Caption;
using ScreenParts::LayerAbove;
using ScreenParts::Picture;

// Anchors as fractions of the parent, with y growing upwards: {0.5, 1} is the middle of the top
// edge, {1, 1} the top right corner.
constexpr glm::vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottom{0.5f, 0.0f};
// Used for both the strip and its caption, so the text box stays as high as the strip.
constexpr float kBannerHeight = 110.0f;
// Above the game screen and every offer panel, whose ads it plays; under the splash.
constexpr int kCardOrder = 60;

// The card covers the whole window, street and buttons alike, while the ad plays.
GameObject& Card(Scene& scene, GameObject& canvas, LocalAdNetwork& network) {
    // The cover is the root of the card: the panel and all its parts hang below it, so switching
    // this one object shows or hides everything.
    GameObject& cover = scene.CreateObject("AdvertCard", &canvas.transform());
    cover.AddComponent<RectTransform>().Stretch();
    cover.AddComponent<Image>().color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);

    // Stretched over the cover as well, so the card colour lies on top of the black.
    GameObject& c = scene.CreateObject("AdvertPanel", &cover.transform());
    c.AddComponent<RectTransform>().Stretch();
    c.AddComponent<Image>().color = UiStyle::kCard;
    Caption(scene, c, "AdvertTitle", kTop, {800.0f, 110.0f}, {0.0f, -60.0f}, "Advert", UiStyle::kFontTitle,
            UiAlign::Center, UiStyle::kText);
    Image& picture = Picture(scene, c, "AdvertPicture", kCenter, {420.0f, 420.0f}, {0.0f, 160.0f},
                             UiStyle::kButtonAd, UiIcon::Panel);
    // A child of the picture, so its centre anchor and zero offset keep it in the middle of the
    // picture wherever that is moved.
    Picture(scene, picture.gameObject(), "AdvertIcon", kCenter, {260.0f, 260.0f}, {0.0f, 0.0f},
            glm::vec4(1.0f), UiIcon::VideoAd);
    Caption(scene, c, "AdvertBody", kCenter, {800.0f, 120.0f}, {0.0f, -190.0f},
            "Watch to the end for your reward", UiStyle::kFontBody, UiAlign::Center, UiStyle::kTextMuted);
    Caption(scene, c, "AdvertRewardIn", kCenter, {600.0f, 80.0f}, {0.0f, -290.0f}, "Reward in",
            UiStyle::kFontSmall, UiAlign::Center, UiStyle::kTextMuted);
    // The "5" is only the text it starts with; the label is handed to the network just below.
    Text& countdown = Caption(scene, c, "AdvertCountdown", kCenter, {300.0f, 160.0f}, {0.0f, -380.0f}, "5",
                              UiStyle::kFontTitle * 1.5f, UiAlign::Center, UiStyle::kTip);
    network.countdownLabel = Ref<Text>(countdown);

    // Anchored to the top right corner, so the negative offsets move it 24 units inwards on both
    // axes.
    Image& close = Picture(scene, c, "CloseAdvert", kTopRight, {100.0f, 100.0f}, {-24.0f, -24.0f},
                           UiStyle::kWarning, UiIcon::Close);
    // The handler outlives this function, so it keeps its own Ref and tests it at each press,
    // rather than holding on to the parameter.
    const Ref<LocalAdNetwork> ads(network);
    close.gameObject().AddComponent<Button>().onClick = [ads] {
        if (ads) ads->CloseAdvert();
    };
    return cover;
}

// A strip that never takes the pointer, so steering from the bottom of the screen still works.
Image& Banner(Scene& scene, GameObject& canvas) {
    // Anchored to the bottom centre with no offset, so it sits on the lower edge of the canvas.
    Image& strip = Picture(scene, canvas, "AdBanner", kBottom, {1080.0f, kBannerHeight}, {0.0f, 0.0f},
                           glm::vec4(1.0f), UiIcon::None);
    strip.raycastTarget = false;
    Picture(scene, strip.gameObject(), "AdBannerIcon", {0.0f, 0.5f}, {80.0f, 80.0f}, {30.0f, 0.0f},
            UiStyle::kButtonAd, UiIcon::VideoAd);
    Caption(scene, strip.gameObject(), "AdBannerText", kCenter, {860.0f, kBannerHeight}, {40.0f, 0.0f},
            "Advert: Courier City, deliver with a smile", UiStyle::kFontSmall, UiAlign::Center,
            UiStyle::kTextDark);
    return strip;
}

}  // namespace

// The card's layer is made from the same canvas, with kCardOrder deciding what it covers.
LocalAdNetwork& BuildAdvertCard(Scene& scene, GameObject& canvas) {
    auto& network = scene.CreateObject("LocalAdNetwork").AddComponent<LocalAdNetwork>();
    network.bannerStrip = Ref<Image>(Banner(scene, canvas));
    network.advertCard =
        Ref<GameObject>(Card(scene, LayerAbove(scene, canvas, "AdvertCanvas", kCardOrder), network));
    return network;
}
