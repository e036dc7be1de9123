#include "world/GameSceneBuilder.h"

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/Scene.h"
#include "rewards/AdManager.h"
#include "world/CourierBuilder.h"

void BuildGameScene(Scene& scene) {
    scene.BeginLoad();
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("DataHandler").AddComponent<DataHandler>();
    BuildCourier(scene, glm::vec3(0.0f));
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    scene.EndLoad();
}
