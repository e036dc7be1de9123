#pragma once
// The part of an image's rect that a partial fill shows: a bar cut at the fill amount, or a
// wedge swept from an edge about the rect's centre (measured in the rect's own 0..1 square, so a
// wide rect sweeps as a stretched clock). Clips textured triangles to that part.
#include <array>
#include <span>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "render/UiPrimitives.h"

class FillRegion {
public:
    // `rect` in pixels, y down. [Limit: amount 0..1]
    [[nodiscard]] static FillRegion Of(FillMethod method, FillOrigin origin, bool clockwise, float amount,
                                       const UiRect& rect) noexcept;

    [[nodiscard]] bool full() const noexcept { return full_; }
    [[nodiscard]] bool empty() const noexcept { return !full_ && count_ == 0; }
    // Appends the pieces of the triangle `t` that lie inside the region, as triangles, their
    // texture coordinates and colours carried along the cut edges.
    void Clip(std::span<const UiVertex, 3> t, std::vector<UiVertex>& out) const;

private:
    struct Plane {  // keeps the points p with dot(normal, p) >= offset
        glm::vec2 normal{0.0f};
        float offset = 0.0f;
    };
    struct Piece {  // convex: the intersection of its planes
        std::array<Plane, 2> planes{};
        int count = 0;
    };
    void AddPiece(std::initializer_list<Plane> planes, const UiRect& rect) noexcept;

    std::array<Piece, 4> pieces_{};
    int count_ = 0;
    bool full_ = false;
};
