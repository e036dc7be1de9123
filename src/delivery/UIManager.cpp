#include "delivery/UIManager.h"

#include "core/DataHandler.h"
#include "engine/core/Singleton.h"

void UIManager::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}

void UIManager::Start() {
    StartCoroutine(FillFromSavedState());
}
