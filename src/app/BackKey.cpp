#include "app/BackKey.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventSystem.h"

namespace {

// Every screen's close or back button, by the handler it is named after. A screen the game
// gains later adds its close here.
constexpr std::string_view kCloses[] = {
    "CloseAdvert",           "NotNow",           "OfflineINcomeNoThanksClick", "SettingCloseButton",
    "ShopButtonBackClick",   "Coin2xBackButton", "SuperDeliveryBackButton",    "AutoRefillBackClick",
    "PartyOrderBannerClose", "VipBannerClose",   "SpeedUpCycleBannerClose",    "MapCloseButtonClick",
    "DilevryHubBackButton",
};
constexpr std::string_view kSettings = "SettingButton";

}  // namespace

namespace BackKey {

bool Press(Scene& scene) {
    UiEventSystem* events = scene.Service<UiEventSystem>();
    if (events == nullptr) return false;
    Button* target = events->TopmostNamed(kCloses);
    if (target == nullptr) {
        const std::string_view settings[] = {kSettings};
        target = events->TopmostNamed(settings);
    }
    if (target == nullptr) return false;
    return events->ClickIfReachable(*target);
}

}  // namespace BackKey
