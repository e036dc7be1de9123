/*
 * Goes through the scene's objects in order and returns the first catalog.
 */
#include "world/CityCatalog.h"

#include "engine/core/Scene.h"

CityCatalog* CityCatalog::Find(const Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (auto* catalog = object->GetComponent<CityCatalog>()) return catalog;
    }
    return nullptr;
}
