/*
 * Registers the world manager under its shared Instance on waking.
 */
#include "core/GameManager.h"

#include "engine/core/Singleton.h"

void GameManager::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}
