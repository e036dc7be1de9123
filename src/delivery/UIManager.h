#pragma once
// The game's screens and panels: one manager that every subsystem reaches through its slot.
// Its operations live with the subsystem they serve, each in a UIManager<Area>.cpp of that
// subsystem's folder (settings: presentation/UIManagerSettings.cpp); this header keeps them all.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<GameObject> dragToMoveObj;   // the "drag to move" hint of a fresh game
    Ref<GameObject> speedUpAdPanel;  // the offer panel of the speed-up bicycle

    // Settings screen.
    Ref<GameObject> settingScreen;
    Ref<Image> soundImage, vibrationImage, notificationImage;
    Sprite onSprite, offSprite;
    void SettingButton();
    void SettingSoundButton();
    void SettingVibrationButton();
    void SettingNotificationButton();
    void SettingCloseButton();
    void SettingPrivacyPolicy();
    void SettingGameCenterButton();
    void SettingSocialLoginButton();
    void SettingAppleLoginButton();

protected:
    void Awake() override;

private:
    void ButtonFeedback();
};
