/*
 * Decides each frame whether the map of still casters can be reused, must be redrawn, or is no use
 * because the light moved. Note pairs each batch with its mesh's track, NoteBatch compares the
 * casters with the last ones noted, and tracks unchanged for long enough form the still set.
 * InStill then answers by batch index from what that Note stored.
 */
#include "render/StillCasters.h"

#include <algorithm>
#include <cstring>

namespace {

bool SameList(const std::vector<InstanceData>& a, const std::vector<InstanceData>& b) noexcept {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(InstanceData)) == 0);
}

}  // namespace

std::size_t StillCasters::TrackFor(const std::string& mesh) {
    const auto it =
        std::find_if(tracks_.begin(), tracks_.end(), [&mesh](const Track& t) { return t.mesh == mesh; });
    if (it != tracks_.end()) return static_cast<std::size_t>(it - tracks_.begin());
    tracks_.push_back(Track{mesh, {}, 0, false, false});
    return tracks_.size() - 1;
}

bool StillCasters::NoteBatch(Track& track, const SceneBatch& batch) {
    track.seen = true;
    reshaped_ = reshaped_ || track.casters.size() != batch.casters.size();
    const bool same = SameList(track.casters, batch.casters);
    track.stillFrames = same ? track.stillFrames + 1 : 0;
    if (!same) track.casters.assign(batch.casters.begin(), batch.casters.end());
    if (track.inStill) return !same;
    // Equality makes this true on one frame only: a list new in frame 0 counts 0, and its tenth
    // unchanged repeat counts 10 and asks for a redraw.
    return track.stillFrames == kSettleFrames && !track.casters.empty();  // it has just settled
}

StillCasters::Plan StillCasters::Note(const std::vector<const SceneBatch*>& batches,
                                      const glm::mat4& lightToClip) {
    for (Track& t : tracks_) t.seen = false;
    trackOf_.clear();
    reshaped_ = false;
    bool stale = false;
    for (const SceneBatch* batch : batches) {
        const std::size_t index = TrackFor(batch->mesh);
        trackOf_.push_back(index);
        // NoteBatch stands first so that || cannot skip it once stale is true: every batch must
        // update its track.
        stale = NoteBatch(tracks_[index], *batch) || stale;
    }
    for (Track& t : tracks_) {
        if (t.seen) continue;
        stale = stale || t.inStill;  // every instance of a still mesh has gone
        reshaped_ = reshaped_ || !t.casters.empty();
        t.stillFrames = 0;
        t.casters.clear();
    }
    if (lightToClip != light_) {
        light_ = lightToClip;
        valid_ = false;
        // The counts run on, so the next Note under an unmoved light can refill the still map at
        // once.
        for (Track& t : tracks_) t.inStill = false;
        return Plan::DrawAll;
    }
    if (valid_ && !stale) return Plan::Reuse;
    for (Track& t : tracks_) t.inStill = t.seen && t.stillFrames >= kSettleFrames && !t.casters.empty();
    valid_ = true;
    return Plan::RedrawStill;
}

bool StillCasters::InStill(std::size_t i) const noexcept {
    return i < trackOf_.size() && tracks_[trackOf_[i]].inStill;
}
