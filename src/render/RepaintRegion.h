#pragma once
// Which parts of the scene's picture can differ from last frame's while the camera, the light
// and the lighting stay put, so that the lit pass may draw only those parts over the picture it
// kept: where each instance that changed was and is now, and where the shadows of the casters
// that moved fell. Anything else that changed (the view, the picture's size or target, the
// lighting, what the shadow map holds of the still casters) asks for the whole picture. The
// instances are compared list by list with last frame's, so a list must keep its order from
// frame to frame for the region to stay small (the batcher's lists follow the scene's order).
// No GL here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/SceneBatch.h"

class RepaintRegion {
public:
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // framebuffer pixels, y up, the ends excluded
        [[nodiscard]] bool operator==(const Rect&) const = default;
        [[nodiscard]] long long Area() const noexcept {
            return static_cast<long long>(x1 - x0) * static_cast<long long>(y1 - y0);
        }
    };
    // Everything a picture depends on besides its instances and moving shadows.
    struct View {
        glm::mat4 worldToClip{1.0f};
        glm::ivec2 size{0};
        std::uint64_t settings = 0;  // a digest of the target, the lighting and the shadow map's still part
        [[nodiscard]] bool operator==(const View&) const = default;
    };
    static constexpr int kMaxRects = 48;           // more parts, and the whole picture is drawn
    static constexpr int kMaxNotedRects = 256;     // noted before they are joined
    static constexpr double kMostOfPicture = 0.7;  // of its area: cheaper to draw it whole
    static constexpr double kJoinSlack = 1.25;     // two parts join when their union is no larger
    static constexpr int kMarginPixels = 3;        // rounding, the edge filter's neighbour, soft shadows

    RepaintRegion() { rects_.reserve(kMaxNotedRects + 1); }
    // Starts a frame's notes; the whole picture when `view` differs from last frame's, or when
    // `kept` is false (nothing was kept to draw over).
    void Begin(const View& view, bool kept);
    static constexpr int kListsPerMesh = 3;  // a mesh's opaque, see-through and outlined lists
    // Compares `list` with list `kind` of `mesh` as noted last frame: the instances that differ,
    // as spheres of `radius` about `center` in their mesh's space, join the region where they
    // were and where they are. [Limit: kind 0..kListsPerMesh-1]
    void NoteList(const std::string& mesh, int kind, std::span<const InstanceData> list,
                  const glm::vec3& center, float radius);
    // A sphere in the world whose look may change this frame.
    void NoteSphere(const glm::vec3& center, float radius);
    // A sphere whose shadow may have moved: the sphere and its shadow's reach, swept away from
    // the sun (`towardSun`) down to the ground.
    void NoteShadow(const glm::vec3& center, float radius, const glm::vec3& towardSun);
    // Ends the notes: lists not noted this frame are gone, so where they were changes.
    void End();

    [[nodiscard]] bool whole() const noexcept { return whole_; }
    [[nodiscard]] glm::ivec2 size() const noexcept { return view_.size; }
    // The parts to draw when not whole(); none when the picture is unchanged.
    [[nodiscard]] const std::vector<Rect>& rects() const noexcept { return rects_; }
    // The share of the picture to draw, 0 to 1.
    [[nodiscard]] double Share() const noexcept;

private:
    struct Kept {
        std::vector<InstanceData> last;
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        bool seen = false;
    };
    void NoteInstance(const InstanceData& instance, const glm::vec3& center, float radius);
    void AddRect(Rect r);
    void Merge();

    View view_;
    bool whole_ = true;
    bool hasView_ = false;
    std::vector<Rect> rects_;
    long long area_ = 0;
    std::unordered_map<std::string, std::array<Kept, kListsPerMesh>> lists_;
};
