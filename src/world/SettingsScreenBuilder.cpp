/*
 * Builds the settings screen once, hidden, and leaves UIManager the references it needs to run it.
 * The switches hand over their images, next to the two sprites for on and off, while each button
 * calls straight back into a UIManager method. The callbacks hold the manager by reference, so it
 * must outlive the buttons. The rows are placed by fixed offsets from the top of the screen, so
 * adding one means moving those below it.
 */
#include "world/SettingsScreenBuilder.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "world/ScreenParts.h"

namespace {

using namespace ScreenParts;

// A switch row: its caption on the left, the button that shows on or off on the right.
Image& Toggle(Scene& scene, GameObject& screen, const std::string& handler, const std::string& caption,
              float y, std::function<void()> onClick) {
    // Widgets are pivoted at their anchor, so x is the row's middle and y its top edge. The
    // caption spans -360 to 60 and the button 120 to 320, which leaves 60 units between them.
    Caption(scene, screen, caption + "Label", kTop, {420.0f, 100.0f}, {-150.0f, y}, caption,
            UiStyle::kFontBody, UiAlign::Left, UiStyle::kText);
    Button& button = Press(scene, screen, handler, kTop, {200.0f, 100.0f}, {220.0f, y}, UiStyle::kPanelLight,
                           std::move(onClick), UiIcon::Check);
    // Relies on Press putting the Image on the button's own object. The check drawn at first is a
    // starting look, not the saved setting.
    return *button.gameObject().GetComponent<Image>();
}

}  // namespace

// Its own layer over the game screen and the offer panels, so the carried-order cards, which
// come and go under the game screen while it is open, never draw over it; opaque, so nothing
// under it shows through its rows.
void BuildSettingsScreen(Scene& scene, GameObject& canvas, UIManager& ui) {
    constexpr int kSettingsOrder = 20;  // the offer panels' layer is 10, the rating prompt's 50
    GameObject& layer = LayerAbove(scene, canvas, "SettingsCanvas", kSettingsOrder);
    GameObject& s =
        Picture(scene, layer, "SettingScreen", kCenter, {900.0f, 1300.0f}, {}, UiStyle::kCard, UiIcon::None)
            .gameObject();
    Caption(scene, s, "Title", kTop, {800.0f, 110.0f}, {0.0f, -30.0f}, "Settings", UiStyle::kFontTitle,
            UiAlign::Center, UiStyle::kText);
    ui.onSprite = Sprite{UiStyle::kButtonBuy, IconId(UiIcon::Check)};
    ui.offSprite = Sprite{UiStyle::kButtonDisabled, IconId(UiIcon::Close)};
    ui.soundImage = Ref<Image>(
        Toggle(scene, s, "SettingSoundButton", "Sound", -200.0f, [&ui] { ui.SettingSoundButton(); }));
    ui.vibrationImage = Ref<Image>(Toggle(scene, s, "SettingVibrationButton", "Vibration", -330.0f,
                                          [&ui] { ui.SettingVibrationButton(); }));
    ui.notificationImage = Ref<Image>(Toggle(scene, s, "SettingNotificationButton", "Notifications", -460.0f,
                                             [&ui] { ui.SettingNotificationButton(); }));
    ui.smoothEdgesImage = Ref<Image>(Toggle(scene, s, "SettingSmoothEdgesButton", "Smooth edges", -590.0f,
                                            [&ui] { ui.SettingSmoothEdgesButton(); }));
    // Pairs each button's name with the method it calls, so the loop below can build all four rows
    // alike.
    struct Row {
        const char* handler;
        void (UIManager::*press)();
        const char* caption;
    };
    const std::array<Row, 4> rows{{
        {"SettingPrivacyPolicy", &UIManager::SettingPrivacyPolicy, "Privacy policy"},
        {"SettingGameCenterButton", &UIManager::SettingGameCenterButton, "Leaderboards"},
        {"SettingSocialLoginButton", &UIManager::SettingSocialLoginButton, "Social login"},
        {"SettingAppleLoginButton", &UIManager::SettingAppleLoginButton, "Account login"},
    }};
    // The last switch ends at -690 and the first row starts at -740. With a step of 125 the fourth
    // row starts at -1115 and ends at -1215, inside the screen's height of 1300.
    for (size_t i = 0; i < rows.size(); ++i) {
        // The method pointer is copied into the callback because the table is local and gone by
        // the time a button is pressed.
        const auto press = rows[i].press;
        Button& row = Press(
            scene, s, rows[i].handler, kTop, {600.0f, 100.0f},
            {0.0f, -740.0f - 125.0f * static_cast<float>(i)}, UiStyle::kButtonFace,
            [&ui, press] { (ui.*press)(); }, UiIcon::None);
        FillCaption(scene, row.gameObject(), rows[i].caption, UiStyle::kFontSmall);
    }
    Press(
        scene, s, "SettingCloseButton", kTopRight, {90.0f, 90.0f}, {-20.0f, -20.0f}, UiStyle::kWarning,
        [&ui] { ui.SettingCloseButton(); }, UiIcon::Close);
    // Only the screen is hidden. Its layer stays active, so activating this one object is enough
    // to show it.
    s.SetActive(false);
    ui.settingScreen = Ref<GameObject>(s);
}
