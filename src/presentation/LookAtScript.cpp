/*
 * Chooses what to face once, in Start, then turns towards its current position each frame.
 */
#include "presentation/LookAtScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"

void LookAtScript::Start() {
    // An assigned target wins over the camera.
    if (target || !isSetCameraAsTarget) return;
    if (Camera* main = Camera::Main(scene())) {
        target = main->transform();
    } else {
        Log::Warning("'" + gameObject().name + "' should face the main camera, but the scene has none");
    }
}

void LookAtScript::Update() {
    // With no target the object keeps its rotation.
    if (target) transform().LookAt(target->position(), {0.0f, 1.0f, 0.0f});
}
