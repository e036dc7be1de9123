#include "rewards/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"

void AdManager::Awake() {
    if (!RegisterSingleton(instance, *this)) scene().Destroy(gameObject());
}

void AdManager::ShowRewardBasedVideo() {}
