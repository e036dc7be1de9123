/*
 * Creates the OfflineIncomeHandler and its panel, then gives the handler references to the two
 * amount texts and to the panel. The handler sits on an object of its own outside the panel, so
 * hiding the panel leaves it active. The buttons call UIManager through lambdas that hold `ui` by
 * reference, so `ui` must outlive them. Nothing here opens the panel or works out the amounts.
 */
#include "world/OfflineScreenBuilder.h"

#include <functional>
#include <string>

#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/ScreenParts.h"

namespace {

using ScreenParts::Caption;
using ScreenParts::Picture;
using ScreenParts::Widget;

using ScreenParts::kBottom;
using ScreenParts::kCenter;
using ScreenParts::kLeft;
using ScreenParts::kTop;
constexpr glm::vec2 kCardSize{900.0f, 980.0f};  // inside the 1080-unit width of a portrait screen

// A button named after its handler, so a script presses it by that name as the mouse does.
Button& Press(Scene& scene, GameObject& parent, const std::string& handler, glm::vec2 position,
              const std::string& caption, glm::vec4 face, std::function<void()> onClick) {
    // Image and Button share one object. The caption box is 40 by 20 smaller than the face, which
    // leaves 20 units at each side and 10 above and below.
    Image& image = Picture(scene, parent, handler, kBottom, UiStyle::kButtonSize, position, face);
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick = std::move(onClick);
    Caption(scene, image.gameObject(), "Text", kCenter, UiStyle::kButtonSize - glm::vec2(40.0f, 20.0f), {},
            caption, UiStyle::kFontBody, UiAlign::Center, UiStyle::kText);
    return button;
}

// One earned amount: the money's picture and its figure, on a light row of the card.
Ref<Text> Amount(Scene& scene, GameObject& card, const std::string& name, float y, UiIcon icon,
                 glm::vec4 color) {
    // Rows are 130 high, so the y values passed in, -270 and -420, leave 20 units between them.
    // The "0" is replaced through the returned reference.
    Image& row = Picture(scene, card, name, kTop, {700.0f, 130.0f}, {0.0f, y}, UiStyle::kPanelLight);
    Picture(scene, row.gameObject(), "Icon", kLeft, {96.0f, 96.0f}, {30.0f, 0.0f}, color, icon);
    return Ref<Text>(Caption(scene, row.gameObject(), "Amount", kLeft, {520.0f, 100.0f}, {150.0f, 0.0f}, "0",
                             UiStyle::kFontTitle, UiAlign::Left, UiStyle::kTextDark));
}

}  // namespace

void BuildOfflineScreen(Scene& scene, GameObject& canvas, UIManager& ui, const std::vector<float>& tipRates) {
    auto& income = scene.CreateObject("OfflineIncomeHandler").AddComponent<OfflineIncomeHandler>();
    income.tipsValue = tipRates;

    // The dimmed screen behind the card takes the clicks, so the game waits for an answer.
    GameObject& panel = scene.CreateObject("OfflineIncomePanel", &canvas.transform());
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<Image>().color = UiStyle::kDim;
    GameObject& card = Picture(scene, panel, "Card", kCenter, kCardSize, {}, UiStyle::kCard).gameObject();
    Caption(scene, card, "Title", kTop, {840.0f, 110.0f}, {0.0f, -40.0f}, "Welcome back!",
            UiStyle::kFontTitle, UiAlign::Center, UiStyle::kText);
    Caption(scene, card, "Line", kTop, {840.0f, 80.0f}, {0.0f, -160.0f}, "While you were away you earned",
            UiStyle::kFontBody, UiAlign::Center, UiStyle::kTextMuted);
    income.cashText = Amount(scene, card, "Cash", -270.0f, UiIcon::Cash, UiStyle::kCash);
    income.tipText = Amount(scene, card, "Tip", -420.0f, UiIcon::Tip, UiStyle::kTip);
    // The leading spaces push the centred caption to the right, away from the ad mark at x 20 to
    // 90.
    Button& twice = Press(scene, card, "Offline2XRewardClick", {0.0f, 190.0f}, "      Take x2",
                          UiStyle::kButtonAd, [&ui] { ui.Offline2XRewardClick(); });
    Picture(scene, twice.gameObject(), "AdMark", kLeft, {70.0f, 70.0f}, {20.0f, 0.0f}, glm::vec4(1.0f),
            UiIcon::VideoAd);
    // Stands at 40 against 190 for the button above, so kButtonSize has to stay under 150 high.
    Press(scene, card, "OfflineINcomeNoThanksClick", {0.0f, 40.0f}, "No thanks", UiStyle::kButtonDisabled,
          [&ui] { ui.OfflineINcomeNoThanksClick(); });
    panel.SetActive(false);
    // The handler's one link to the panel, which starts hidden and has to be shown through it.
    income.offlineIncomePanel = Ref<GameObject>(panel);
}
