#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Scene.h"

float Camera::VerticalFieldOfView(float fieldOfView, float minHorizontal, float maxFieldOfView,
                                  float aspect) noexcept {
    const float wide = std::clamp(fieldOfView, 1.0f, 179.0f);
    const float across = std::clamp(minHorizontal, 0.0f, 179.0f);
    if (!(aspect > 0.0f) || across <= 0.0f) return wide;
    const float needed = glm::degrees(2.0f * std::atan(std::tan(glm::radians(across) * 0.5f) / aspect));
    return std::clamp(needed, wide, std::clamp(maxFieldOfView, wide, 179.0f));
}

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
