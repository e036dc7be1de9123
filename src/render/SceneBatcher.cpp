/*
 * Turns a scene's mesh renderers into per-mesh instance lists that are rebuilt on every Collect.
 * Collect empties the batches, sends each usable renderer through Add, then sorts the see-through
 * lists and publishes the batches that hold anything. Add composes the model matrix and colours,
 * and files the instance by how it must be drawn. Batches are never removed, so a mesh keeps its
 * slot, and its lists keep their capacity, from one Collect to the next.
 */
#include "render/SceneBatcher.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/PoseAnimation.h"

namespace {

// A number in 0..1 that stays the same for an object over its life.
float Seed(const GameObject& object) noexcept {
    // 64 bits whatever the width of size_t, so a 32-bit build mixes (and shifts) the same way.
    const std::uint64_t h = std::hash<const void*>{}(&object);
    const std::uint64_t mixed = (h ^ (h >> 17)) * 0x9E3779B97F4A7C15ull;
    // Takes 16 bits, so the result stays below 1: 0x8000 gives 0.5 and 0xFFFF gives about 0.99998.
    return static_cast<float>((mixed >> 40) & 0xFFFF) / 65536.0f;
}

// Swaps the object's rotation for the camera's, keeping its position and the lengths of its axes
// as scale. Lengths carry no sign, so a mirrored axis comes out unmirrored.
glm::mat4 Billboard(const glm::mat4& world, const glm::mat3& cameraRotation) noexcept {
    const glm::vec3 scale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                          glm::length(glm::vec3(world[2])));
    glm::mat4 m(cameraRotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = world[3];
    return m;
}

}  // namespace

SceneBatch& SceneBatcher::BatchFor(const std::string& mesh) {
    const auto it = index_.find(mesh);
    if (it != index_.end()) return all_[it->second];
    // The size before the append is the new batch's slot. Slots are stored rather than pointers
    // because growing all_ moves the batches.
    index_.emplace(mesh, all_.size());
    SceneBatch& batch = all_.emplace_back();
    batch.mesh = mesh;
    batch.traits = MeshCatalog::Traits(mesh);
    return batch;
}

void SceneBatcher::Collect(const Scene& scene, const CameraView& camera) {
    for (SceneBatch& batch : all_) batch.Clear();
    instances_ = 0;
    const float time = scene.time();
    scene.FindObjectsOfType(renderers_);
    for (const MeshRenderer* renderer : renderers_) {
        if (renderer->mesh.empty() || renderer->gameObject().isDestroyed()) continue;
        Add(*renderer, camera, time);
    }
    // Pointers into all_ are taken only now, after the last Add, since a new mesh could have
    // reallocated it.
    live_.clear();
    for (SceneBatch& batch : all_) {
        if (batch.empty()) continue;
        std::sort(batch.transparent.begin(), batch.transparent.end(),
                  [&camera](const auto& a, const auto& b) {
                      return camera.Depth(glm::vec3(a.model[3])) > camera.Depth(glm::vec3(b.model[3]));
                  });
        // Farthest first after the sort, so the front holds the greatest depth; ScenePass orders
        // whole see-through meshes by it.
        if (!batch.transparent.empty())
            batch.farthest = camera.Depth(glm::vec3(batch.transparent.front().model[3]));
        live_.push_back(&batch);
    }
}

void SceneBatcher::Add(const MeshRenderer& renderer, const CameraView& camera, float time) {
    SceneBatch& batch = BatchFor(renderer.mesh);
    const GameObject& object = renderer.gameObject();
    const float seed = Seed(object);

    glm::mat4 model = object.transform().localToWorld();
    if (batch.traits.billboard) model = Billboard(model, camera.rotation);
    // Multiplied on the right, the pose acts in the object's own space, before its placement. The
    // seed is spread over a full turn in radians: 0.25 gives 1.5708.
    model = model * PoseAnimation::ForTraits(batch.traits, time, seed * 6.2832f);
    if (const Animator* animator = object.GetComponent<Animator>();
        animator != nullptr && animator->enabled()) {
        model = model * PoseAnimation::ForState(animator->currentState(), animator->stateTime());
    }

    const std::vector<Material>& materials = renderer.materials;
    InstanceData instance;
    instance.model = model;
    instance.color = materials.empty() ? batch.traits.defaultColor : materials[0].color;
    // With a single material, both colours are that one; the mesh's defaults apply only when there
    // are none.
    const glm::vec4 second = materials.size() > 1 ? materials[1].color
                             : materials.empty()  ? batch.traits.defaultSecondary
                                                  : materials[0].color;
    instance.secondary = glm::vec4(glm::vec3(second), seed);

    // The first material's flag alone decides, not its alpha.
    const bool seeThrough = !materials.empty() && materials[0].transparent;
    (seeThrough ? batch.transparent : batch.opaque).push_back(instance);
    if (renderer.outline) batch.outlined.push_back(instance);
    // A see-through building is faded so that what it hides shows; its shadow would still
    // darken exactly that.
    if (!seeThrough && renderer.castShadows && batch.traits.castsShadow) batch.casters.push_back(instance);
    ++instances_;
}
