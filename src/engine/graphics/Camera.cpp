#include "engine/graphics/Camera.h"

#include "engine/core/Scene.h"

Camera* Camera::Main(const Scene& scene) {
    Scene::KeptLookup& kept = scene.keptMainCamera();
    if (kept.known) {
        Component* found = kept.found.get();
        if (found == nullptr) return nullptr;  // no camera, and none enabled since
        if (found->isActiveAndEnabled()) return static_cast<Camera*>(found);
    }
    // Seldom: at start and when the kept camera goes away. The scan's list is the one
    // allocation, and never in a steady frame.
    const auto cameras = scene.FindObjectsOfType<Camera>();
    kept.known = true;
    kept.found = cameras.empty() ? nullptr : cameras.front();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    // It may come before the kept one, or be the first at all.
    scene().keptMainCamera().known = false;
}
