#include "world/CourierBuilder.h"

#include "delivery/PlayerHandler.h"
#include "engine/core/Scene.h"

GameObject& BuildCourier(Scene& scene, const glm::vec3& spawn) {
    GameObject& root = scene.CreateObject("Player");
    root.transform().SetPosition(spawn);
    root.AddComponent<PlayerHandler>();
    return root;
}
