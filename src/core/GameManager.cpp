#include "core/GameManager.h"

#include "engine/core/Singleton.h"

void GameManager::Awake() { (void)RegisterSingleton(Instance, *this); }
