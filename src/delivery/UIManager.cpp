#include "delivery/UIManager.h"

#include "core/DataHandler.h"
#include "engine/core/Singleton.h"

void UIManager::Awake() {
    (void)RegisterSingleton(Instance, *this);
}

void UIManager::Start() {
    StartCoroutine(FillFromSavedState());
}

// Waits for the rest of the game to start, then shows what the save says: the totals, the
// settings toggles, the hints already dismissed and the buttons bought districts unlocked.
Routine UIManager::FillFromSavedState() {
    co_await WaitSeconds(0.2f);
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) co_return;
    UpdateCoinText();
    FillHubRows();
    const auto toggle = [this](const Ref<Image>& image, int value) {
        if (image) image->sprite = value != 0 ? onSprite : offSprite;
    };
    toggle(soundImage, data->Sound);
    toggle(vibrationImage, data->Vibration);
    toggle(notificationImage, data->Notification);
    if (dragToMoveObj && data->DragToMoveInt != 0) dragToMoveObj->SetActive(false);
    const int bought = data->UnlockCityCount;
    if (mapButtonHomeScreen && bought >= 0) {
        mapButtonHomeScreen->SetActive(true);
        Transform& button = mapButtonHomeScreen->transform();
        if (data->MapIntroInt != 0 && button.childCount() > 0)
            button.GetChild(0)->gameObject().SetActive(false);
    }
    if (gameplayAdScreen && bought > 0) gameplayAdScreen->SetActive(true);
}
