#include "delivery/UIManager.h"

#include "engine/core/Singleton.h"

void UIManager::Awake() { (void)RegisterSingleton(Instance, *this); }
