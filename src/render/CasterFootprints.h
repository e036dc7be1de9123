#pragma once
// Where the moving casters were drawn into the shadow map, as rectangles of texels, so that the
// next frame puts back only those parts from the still casters' map instead of copying all of
// it. A caster's rectangle covers its bounding sphere seen from the light, with a margin for
// the depth offset's reach. No GL here.
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

class CasterFootprints {
public:
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // texels, the ends excluded
        [[nodiscard]] bool operator==(const Rect&) const = default;
    };

    void Clear() noexcept { rects_.clear(); }
    // Room for `count` casters, so that a frame with more of them than any before in the same
    // scene need not allocate.
    void Reserve(std::size_t count) { rects_.reserve(count); }
    // Notes a sphere drawn under `lightToClip` (an orthographic light) into a map `mapSize` a side.
    void Add(const glm::mat4& lightToClip, const glm::vec3& center, float radius, int mapSize);
    // Joins rectangles that overlap or touch until none do; fewer, larger copies.
    void Merge();
    [[nodiscard]] const std::vector<Rect>& rects() const noexcept { return rects_; }

private:
    std::vector<Rect> rects_;
};
