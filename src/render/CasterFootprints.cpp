/*
 * Turns bounding spheres into rectangles of shadow-map texels and joins those that meet. Add
 * appends a rectangle for a sphere that reaches the map. Merge works on the whole list, so it
 * belongs after the last Add.
 */
#include "render/CasterFootprints.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr int kMarginTexels = 2;

// The <= also accepts rectangles that share only an edge or corner.
bool Touch(const CasterFootprints::Rect& a, const CasterFootprints::Rect& b) noexcept {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

void CasterFootprints::Add(const glm::mat4& lightToClip, const glm::vec3& center, float radius, int mapSize) {
    const glm::vec4 clip = lightToClip * glm::vec4(center, 1.0f);
    // How far one metre reaches across and up the map: the rows of the light's rotation and scale.
    const float perMetreX = glm::length(glm::vec3(lightToClip[0][0], lightToClip[1][0], lightToClip[2][0]));
    const float perMetreY = glm::length(glm::vec3(lightToClip[0][1], lightToClip[1][1], lightToClip[2][1]));
    const float half = 0.5f * static_cast<float>(mapSize);
    // On a 1024 map, ndc 0 is texel 512; with radius 0 the rectangle runs from 510 to 515, end
    // excluded.
    const auto texel = [half, mapSize](float ndc, int grow) {
        const float t = std::floor((ndc + 1.0f) * half) + static_cast<float>(grow);
        return static_cast<int>(std::clamp(t, 0.0f, static_cast<float>(mapSize)));
    };
    Rect r;
    r.x0 = texel(clip.x - radius * perMetreX, -kMarginTexels);
    r.x1 = texel(clip.x + radius * perMetreX, kMarginTexels + 1);
    r.y0 = texel(clip.y - radius * perMetreY, -kMarginTexels);
    r.y1 = texel(clip.y + radius * perMetreY, kMarginTexels + 1);
    // A sphere well off the map is clamped to an empty rectangle and dropped.
    if (r.x0 < r.x1 && r.y0 < r.y1) rects_.push_back(r);
}

void CasterFootprints::Merge() {
    bool merged = true;
    // A grown rectangle may reach one already passed over, so passes repeat until one joins
    // nothing.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                if (!Touch(rects_[i], rects_[j])) continue;
                Rect& a = rects_[i];
                const Rect& b = rects_[j];
                a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                // The erase moved the next rectangle into slot j, so that slot is tested again.
                --j;
            }
        }
    }
}
