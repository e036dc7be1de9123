/*
 * Builds two overlays, each on a root canvas of its own, so their sort orders place them over the
 * game whatever order they are built in. The splash is a full-screen cover holding logo, title and
 * loading bar, and its component gets the bar's fill image. The rating prompt is a dimmed cover
 * with a card, hidden at first, whose two buttons call the rating component on the canvas. Start
 * values for both come from the city tuning.
 */
#include "world/SplashScreenBuilder.h"

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/Rating.h"
#include "presentation/SplashScreen.h"
#include "presentation/UiStyle.h"
#include "world/CityTuning.h"
#include "world/ScreenParts.h"

namespace {

using ScreenParts::Caption;
using ScreenParts::Picture;

// Only Caption and Picture are brought in from ScreenParts, so these anchor points are defined
// here for the rest of the file.
constexpr glm::vec2 kTop{0.5f, 1.0f}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f};
// Above the game screen and its panels; the splash above the prompt.
constexpr int kRatingOrder = 50, kSplashOrder = 100;
constexpr float kBarWidth = 760.0f, kBarHeight = 56.0f;

// A screen-space canvas scaled as the game screen is, so the overlays keep its proportions.
GameObject& Overlay(Scene& scene, const std::string& name, int order) {
    GameObject& root = scene.CreateObject(name);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.matchWidthOrHeight = 1.0f;
    canvas.keepReferenceWidth = true;
    canvas.sortOrder = order;
    return root;
}

// A whole-screen image: the splash's backdrop, the dimming behind the prompt.
GameObject& Cover(Scene& scene, GameObject& parent, const std::string& name, glm::vec4 color) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    o.AddComponent<RectTransform>().Stretch();
    o.AddComponent<Image>().color = color;
    return o;
}

void BuildSplash(Scene& scene, const CityTuning& tuning) {
    GameObject& canvas = Overlay(scene, "SplashCanvas", kSplashOrder);
    GameObject& splash = Cover(scene, canvas, "SplashScreen", UiStyle::kCard);
    // The component and its canvas group sit on the cover itself, the parent of the logo, the
    // texts and the bar.
    auto& screen = splash.AddComponent<SplashScreen>();
    screen.cg = Ref<CanvasGroup>(splash.AddComponent<CanvasGroup>());
    Picture(scene, splash, "Logo", kCenter, {260.0f, 260.0f}, {0.0f, 330.0f}, UiStyle::kTip, UiIcon::Box);
    Caption(scene, splash, "Title", kCenter, {900.0f, 130.0f}, {0.0f, 130.0f}, "Courier City", 110.0f,
            UiAlign::Center, UiStyle::kText);
    Caption(scene, splash, "Loading", kBottom, {900.0f, 80.0f}, {0.0f, 400.0f}, "Loading...",
            UiStyle::kFontBody, UiAlign::Center, UiStyle::kTextMuted);
    Image& back = Picture(scene, splash, "LoadingBar", kBottom, {kBarWidth, kBarHeight}, {0.0f, 300.0f},
                          UiStyle::kBarBack);
    // The fill has the bar's full size from the start, and the fill amount decides how much of it
    // shows, from the left. Progress therefore never has to change the rect.
    Image& fill =
        Picture(scene, back.gameObject(), "Fill", kLeft, {kBarWidth, kBarHeight}, {}, UiStyle::kTip);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    // The bar opens at the tuned amount, and the splash component holds the image from here on.
    fill.SetFillAmount(tuning.splashFill);
    screen.yellowImage = Ref<Image>(fill);
}

// Makes one of the card's two buttons, centred `x` units from the card's middle and 50 above its
// bottom edge. `handler` becomes the object's name.
Button& Answer(Scene& scene, GameObject& card, const std::string& handler, float x,
               const std::string& caption, glm::vec4 face, std::function<void()> onClick) {
    Image& image = Picture(scene, card, handler, kBottom, UiStyle::kButtonSize, {x, 50.0f}, face);
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick = std::move(onClick);
    // The caption is 40 units narrower and 20 lower than the button, which keeps 20 units free at
    // each side and 10 above and below.
    Caption(scene, image.gameObject(), "Text", kCenter, UiStyle::kButtonSize - glm::vec2(40.0f, 20.0f), {},
            caption, UiStyle::kFontBody, UiAlign::Center, UiStyle::kText);
    return button;
}

void BuildRating(Scene& scene, const CityTuning& tuning) {
    GameObject& canvas = Overlay(scene, "RatingCanvas", kRatingOrder);
    // The prompt lives on the canvas, not on the box it hides, so it keeps counting while hidden.
    auto& rating = canvas.AddComponent<Rating>();
    rating.ratingDelay = tuning.ratingDelay;
    GameObject& box = Cover(scene, canvas, "RatingBox", UiStyle::kDim);
    GameObject& card =
        Picture(scene, box, "Card", kCenter, {900.0f, 640.0f}, {}, UiStyle::kCard).gameObject();
    Caption(scene, card, "Title", kTop, {840.0f, 110.0f}, {0.0f, -40.0f}, "Enjoying the game?",
            UiStyle::kFontTitle, UiAlign::Center, UiStyle::kText);
    // Subtracting 2 centres the five stars: their middles fall at -260, -130, 0, 130 and 260. With
    // stars 110 wide, 20 units stay free between neighbours.
    for (int i = 0; i < 5; ++i) {
        Picture(scene, card, "Star" + std::to_string(i), kTop, {110.0f, 110.0f},
                {(static_cast<float>(i) - 2.0f) * 130.0f, -180.0f}, UiStyle::kTip, UiIcon::Star);
    }
    Caption(scene, card, "Line", kTop, {840.0f, 80.0f}, {0.0f, -310.0f}, "Rate us in the store!",
            UiStyle::kFontBody, UiAlign::Center, UiStyle::kTextMuted);
    // The callback holds a checked reference, so a press does nothing once the rating component is
    // gone.
    Answer(scene, card, "OpenAppStore", 200.0f, "Rate now", UiStyle::kButtonBuy, [r = Ref<Rating>(rating)] {
        if (r) r->OpenAppStore();
    });
    Answer(scene, card, "NotNow", -200.0f, "Not now", UiStyle::kButtonDisabled, [r = Ref<Rating>(rating)] {
        if (r) r->NotNow();
    });
    // Only the box is switched off, after its contents are in place. The canvas stays active.
    box.SetActive(false);
    rating.ratingBox = Ref<GameObject>(box);
}

}  // namespace

void BuildSplashAndRating(Scene& scene, const CityTuning& tuning) {
    BuildRating(scene, tuning);
    BuildSplash(scene, tuning);
}
