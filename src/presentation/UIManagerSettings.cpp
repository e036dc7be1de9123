// The settings screen of UIManager: the sound, vibration, notification and smooth-edges
// toggles, the privacy-policy page and the account buttons.
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/RenderOptions.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/SocialSdk.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"

namespace {
void ShowToggle(const Ref<Image>& image, const Sprite& sprite) {
    if (image) image->sprite = sprite;
}

// The account buttons do their work in the social service; the toast says what it did.
void AskSocial(const Scene& scene, std::string (SocialSdk::*ask)()) {
    // With no SocialSdk in the scene the press ends here without a toast; with several, the first
    // one found answers. The request itself is made even when there is no NotificationHandler to
    // show its reply.
    const std::vector<SocialSdk*> social = scene.FindObjectsOfType<SocialSdk>();
    if (social.empty()) return;
    const std::string said = (social.front()->*ask)();
    if (NotificationHandler* toast = NotificationHandler::Instance.get()) toast->ShowNotification(said);
}
}  // namespace

// Each manager checks its own setting at the moment of the call, so a caller that changes a
// setting decides by its order of steps whether this press is heard or felt.
void UIManager::ButtonFeedback() {
    if (SoundManager* sound = SoundManager::inst.get()) sound->ButtonPressSound();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}

void UIManager::SettingButton() {
    if (settingScreen) settingScreen->SetActive(true);
    ButtonFeedback();
}

void UIManager::SettingCloseButton() {
    if (settingScreen) settingScreen->SetActive(false);
    ButtonFeedback();
}

// Switches only between 0 and 1. Any other value is left as it is, picture included, and the click
// that follows stays silent because SoundOn accepts only 1. Without a DataHandler the press does
// nothing at all, not even the feedback the other toggles give.
void UIManager::SettingSoundButton() {
    DataHandler* data = DataHandler::Instance.get();
    SoundManager* sound = SoundManager::inst.get();
    if (!data) return;
    if (data->Sound == 0) {
        // Must come before BackGroundSound, which checks SoundOn and would not start the music
        // while the value is still 0.
        data->Sound = 1;
        ShowToggle(soundImage, onSprite);
        if (sound) sound->BackGroundSound();
    } else if (data->Sound == 1) {
        data->Sound = 0;
        ShowToggle(soundImage, offSprite);
        if (sound) sound->StopBgSound();
    }
    // After the toggle: the click is heard when sound comes on, not when it goes off.
    ButtonFeedback();
}

void UIManager::SettingVibrationButton() {
    if (DataHandler* data = DataHandler::Instance.get()) {
        // Any nonzero value counts as on here, although VibrationManager plays only at exactly 1:
        // a stored 2 goes to 0 on the first press and to 1 on the second.
        const bool wasOn = data->Vibration != 0;
        data->Vibration = wasOn ? 0 : 1;
        ShowToggle(vibrationImage, wasOn ? offSprite : onSprite);
    }
    // No haptic either way, so switching it off never buzzes.
    if (SoundManager* sound = SoundManager::inst.get()) sound->ButtonPressSound();
}

void UIManager::SettingNotificationButton() {
    if (DataHandler* data = DataHandler::Instance.get()) {
        const bool wasOn = data->Notification != 0;
        data->Notification = wasOn ? 0 : 1;
        ShowToggle(notificationImage, wasOn ? offSprite : onSprite);
    }
    ButtonFeedback();
}

void UIManager::SettingSmoothEdgesButton() {
    if (DataHandler* data = DataHandler::Instance.get()) {
        const bool on = data->SmoothEdges == 0;
        data->SmoothEdges = on ? 1 : 0;
        ShowSmoothEdges(on);
    }
    ButtonFeedback();
}

// Does not store the choice; the caller writes it to DataHandler. The picture and the render
// options are updated independently, so lacking one does not hold back the other.
void UIManager::ShowSmoothEdges(bool on) {
    ShowToggle(smoothEdgesImage, on ? onSprite : offSprite);
    if (RenderOptions* options = scene().Service<RenderOptions>()) options->smoothEdges = on;
}

void UIManager::SettingPrivacyPolicy() {
    const BuildSettings* settings = scene().Service<BuildSettings>();
    Device* device = scene().Service<Device>();
    // Both services are needed, one for the address and one to open it; lacking either, the press
    // only logs a warning and gives its feedback.
    if (settings && device) {
        (void)device->OpenAddress(settings->privacyPolicyUrl);
    } else {
        Log::Warning("SettingPrivacyPolicy: no build settings or device in this run");
    }
    ButtonFeedback();
}

// The feedback comes first, so the click and haptic are requested before the social call runs and
// its toast appears.
void UIManager::SettingGameCenterButton() {
    ButtonFeedback();
    Log::Info("SettingGameCenterButton pressed");
    AskSocial(scene(), &SocialSdk::ShowLeaderboard);
}

void UIManager::SettingSocialLoginButton() {
    ButtonFeedback();
    Log::Info("SettingSocialLoginButton pressed");
    AskSocial(scene(), &SocialSdk::LogInSocial);
}

void UIManager::SettingAppleLoginButton() {
    ButtonFeedback();
    Log::Info("SettingAppleLoginButton pressed");
    AskSocial(scene(), &SocialSdk::LogInAccount);
}
