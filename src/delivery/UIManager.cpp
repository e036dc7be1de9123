#include "delivery/UIManager.h"

#include "core/DataHandler.h"
#include "engine/core/Singleton.h"

void UIManager::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}

void UIManager::Start() {
    // At once, not with the other saved toggles: the very first frames are drawn as chosen.
    if (const DataHandler* data = DataHandler::Instance.get()) ShowSmoothEdges(data->SmoothEdges != 0);
    StartCoroutine(FillFromSavedState());
}
