#pragma once
// Gathers every active, enabled MeshRenderer of a scene into one batch per mesh name, so that
// the whole city draws in a few dozen instanced calls. Reads the scene only; keeps its buffers
// between frames so a steady scene allocates nothing.
#include <string>
#include <unordered_map>
#include <vector>

#include "render/CameraView.h"
#include "render/SceneBatch.h"

class MeshRenderer;
class Scene;

class SceneBatcher {
public:
    void Collect(const Scene& scene, const CameraView& camera);

    // Batches with at least one instance this frame, in first-seen order (stable between frames).
    [[nodiscard]] const std::vector<const SceneBatch*>& batches() const noexcept { return live_; }
    [[nodiscard]] int instanceCount() const noexcept { return instances_; }

private:
    void Add(const MeshRenderer& renderer, const CameraView& camera, float time);
    [[nodiscard]] SceneBatch& BatchFor(const std::string& mesh);

    std::vector<MeshRenderer*> renderers_;
    std::vector<SceneBatch> all_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<const SceneBatch*> live_;
    int instances_ = 0;
};
