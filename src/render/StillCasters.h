#pragma once
// Tells the shadow pass which meshes' casters stand still, so that they can be drawn once into a
// map of their own and copied in each frame, and only the moving ones drawn every frame. A
// mesh's casters are still once their list has not changed for kSettleFrames frames; the still
// map is drawn again whenever a still mesh's casters change or go, a mesh settles, or the light's
// matrix moves (then, while it keeps moving, the frame draws every caster itself). No GL here.
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "render/SceneBatch.h"

class StillCasters {
public:
    static constexpr int kSettleFrames = 10;

    enum class Plan {
        DrawAll,      // the light moved: every caster into the map, as without a still map
        RedrawStill,  // the still casters into the still map, then as Reuse
        Reuse,        // a copy of the still map, then the moving casters
    };

    // Notes this frame's batches (in the order drawn) under `lightToClip`.
    [[nodiscard]] Plan Note(const std::vector<const SceneBatch*>& batches, const glm::mat4& lightToClip);
    // Whether batch `i` of the last Note is in the still map; false after DrawAll.
    [[nodiscard]] bool InStill(std::size_t i) const noexcept;
    // Whether the last Note found casters come or gone (a mesh's count changed, a mesh came or
    // went), not only moved.
    [[nodiscard]] bool reshaped() const noexcept { return reshaped_; }

private:
    struct Track {
        std::string mesh;
        std::vector<InstanceData> casters;  // last frame's
        int stillFrames = 0;
        bool inStill = false;
        bool seen = false;
    };
    [[nodiscard]] std::size_t TrackFor(const std::string& mesh);
    // Notes one batch's casters; true when the still map no longer holds what it should.
    [[nodiscard]] bool NoteBatch(Track& track, const SceneBatch& batch);

    std::vector<Track> tracks_;
    std::vector<std::size_t> trackOf_;  // the last Note's batches' tracks
    glm::mat4 light_{0.0f};
    bool valid_ = false;  // the still map holds the still casters under light_
    bool reshaped_ = true;
};
