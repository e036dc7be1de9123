/*
 * Picks the front camera from the scene's search, without caching it.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Scene.h"

Camera* Camera::Main(const Scene& scene) {
    const auto cameras = scene.FindObjectsOfType<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}
