// The manager's own life: its slot, and the start-up fill of every screen from the saved state.
#include "delivery/UIManager.h"

#include "core/DataHandler.h"
#include "engine/core/Singleton.h"
#include "presentation/UiStyle.h"

using UiStyle::SetShown;

namespace {
constexpr float kStartDelaySeconds = 0.2f;  // the rest of the game has started by then

}  // namespace

void UIManager::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}

void UIManager::Start() {
    // At once, not with the other saved toggles: the very first frames are drawn as chosen.
    if (const DataHandler* data = DataHandler::Instance.get()) ShowSmoothEdges(data->SmoothEdges != 0);
    StartCoroutine(FillFromSavedState());
}

// Shows what the save says: the offer panel of a bought district, the settings toggles, the
// hints already dismissed, the hub panel once its intro has fired, the totals and the map
// button. The counters hold integers from here on, before any payment can start a coin flight.
Routine UIManager::FillFromSavedState() {
    co_await WaitSeconds(kStartDelaySeconds);
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) co_return;
    const int bought = data->UnlockCityCount;
    SetShown(gameplayAdScreen, bought > 0);
    const auto toggle = [this](const Ref<Image>& image, int value) {
        if (image) image->sprite = value != 0 ? onSprite : offSprite;
    };
    toggle(soundImage, data->Sound);
    toggle(vibrationImage, data->Vibration);
    toggle(notificationImage, data->Notification);
    SetShown(dragToMoveObj, data->DragToMoveInt == 0);
    SetShown(gameplayShopScreen, data->IntroUpgrade == 1);
    UpdateCoinText();
    FillHubRows();
    if (mapButtonHomeScreen && bought >= 0) {
        mapButtonHomeScreen->SetActive(true);
        Transform& button = mapButtonHomeScreen->transform();
        if (data->MapIntroInt != 0 && button.childCount() > 0)
            button.GetChild(0)->gameObject().SetActive(false);
    }
    CheckForUpdateAvailableOnDeliveryHub();
}
