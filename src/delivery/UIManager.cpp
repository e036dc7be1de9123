/*
 * Registers the manager in Instance on Awake, then starts the FillFromSavedState coroutine on
 * Start.
 */
#include "delivery/UIManager.h"

#include "core/DataHandler.h"
#include "engine/core/Singleton.h"

void UIManager::Awake() {
    (void)RegisterSingleton(Instance, *this);
}

void UIManager::Start() {
    StartCoroutine(FillFromSavedState());
}
