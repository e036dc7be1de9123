#include "world/GameSceneBuilder.h"

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/Scene.h"
#include "rewards/AdManager.h"

void BuildGameScene(Scene& scene) {
    scene.BeginLoad();
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("DataHandler").AddComponent<DataHandler>();
    scene.CreateObject("Player").AddComponent<PlayerHandler>();
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    scene.EndLoad();
}
