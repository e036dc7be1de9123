// The map side of UIManager: opening the map (its hint goes for good on the first opening) and
// closing it.
#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "progression/MapHandler.h"

void UIManager::MapButtonClick() {
    if (DataHandler* data = DataHandler::Instance.get(); data && data->MapIntroInt == 0) {
        data->MapIntroInt = 1;
        if (mapButtonHomeScreen && mapButtonHomeScreen->transform().childCount() > 0)
            mapButtonHomeScreen->transform().GetChild(0)->gameObject().SetActive(false);
    }
    ButtonFeedback();
    if (mapScreen) mapScreen->SetActive(true);
    if (MapHandler* map = MapHandler::inst.get()) map->Init();
}

void UIManager::MapCloseButtonClick() {
    ButtonFeedback();
    if (mapScreen) mapScreen->SetActive(false);
}
