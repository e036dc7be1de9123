#include "render/FillRegion.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {

constexpr int kMaxCorners = 8;  // a triangle cut by two planes has at most five

// Clockwise angle from the rect's top, as a direction in its 0..1 square with v up.
glm::vec2 Direction(float angle) noexcept {
    return {std::sin(angle), std::cos(angle)};
}

float StartAngle(FillOrigin origin) noexcept {
    switch (origin) {
        case FillOrigin::Top:
            return 0.0f;
        case FillOrigin::Right:
            return glm::half_pi<float>();
        case FillOrigin::Bottom:
            return glm::pi<float>();
        case FillOrigin::Left:
            break;
    }
    return 1.5f * glm::pi<float>();
}

}  // namespace

void FillRegion::AddPiece(std::initializer_list<Plane> planes, const UiRect& rect) noexcept {
    // Planes are given in the rect's square (u right, v up); carry them into pixels (y down).
    const glm::vec2 size = glm::max(rect.size(), glm::vec2(1e-6f));
    Piece& piece = pieces_[static_cast<std::size_t>(count_++)];
    for (const Plane& p : planes) {
        Plane& q = piece.planes[static_cast<std::size_t>(piece.count++)];
        q.normal = {p.normal.x / size.x, -p.normal.y / size.y};
        q.offset = p.offset + p.normal.x * rect.min.x / size.x - p.normal.y * rect.max.y / size.y;
    }
}

FillRegion FillRegion::Of(FillMethod method, FillOrigin origin, bool clockwise, float amount,
                          const UiRect& rect) noexcept {
    FillRegion r;
    const float f = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (f >= 1.0f) {
        r.full_ = true;
        return r;
    }
    if (f <= 0.0f) return r;
    if (method == FillMethod::Horizontal) {
        // Left and Right cut across x; Top and Bottom, which a bar may use too, cut across y.
        switch (origin) {
            case FillOrigin::Left:
                r.AddPiece({{{-1.0f, 0.0f}, -f}}, rect);
                break;
            case FillOrigin::Right:
                r.AddPiece({{{1.0f, 0.0f}, 1.0f - f}}, rect);
                break;
            case FillOrigin::Bottom:
                r.AddPiece({{{0.0f, -1.0f}, -f}}, rect);
                break;
            case FillOrigin::Top:
                r.AddPiece({{{0.0f, 1.0f}, 1.0f - f}}, rect);
                break;
        }
        return r;
    }
    // A wedge of up to a full turn, cut into quarter turns so that each piece is convex.
    const float sweep = f * glm::two_pi<float>();
    float from = StartAngle(origin);
    if (!clockwise) from -= sweep;
    const int pieces = std::clamp(static_cast<int>(std::ceil(f * 4.0f - 1e-5f)), 1, 4);
    const glm::vec2 center(0.5f);
    for (int i = 0; i < pieces; ++i) {
        const float a = from + sweep * static_cast<float>(i) / static_cast<float>(pieces);
        const float b = from + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        const glm::vec2 da = Direction(a), db = Direction(b);
        // Clockwise of da and counter-clockwise of db, about the centre.
        const glm::vec2 na(da.y, -da.x), nb(-db.y, db.x);
        r.AddPiece({{na, glm::dot(na, center)}, {nb, glm::dot(nb, center)}}, rect);
    }
    return r;
}

void FillRegion::Clip(std::span<const UiVertex, 3> t, std::vector<UiVertex>& out) const {
    if (full_) {
        out.insert(out.end(), t.begin(), t.end());
        return;
    }
    for (int k = 0; k < count_; ++k) {
        const Piece& piece = pieces_[static_cast<std::size_t>(k)];
        std::array<UiVertex, kMaxCorners> poly{t[0], t[1], t[2]};
        int n = 3;
        for (int p = 0; p < piece.count && n > 0; ++p) {
            const Plane& plane = piece.planes[static_cast<std::size_t>(p)];
            std::array<UiVertex, kMaxCorners> next{};
            int m = 0;
            for (int i = 0; i < n; ++i) {
                const UiVertex& a = poly[static_cast<std::size_t>(i)];
                const UiVertex& b = poly[static_cast<std::size_t>((i + 1) % n)];
                const float da = glm::dot(plane.normal, a.position) - plane.offset;
                const float db = glm::dot(plane.normal, b.position) - plane.offset;
                if (da >= 0.0f) next[static_cast<std::size_t>(m++)] = a;
                if ((da >= 0.0f) != (db >= 0.0f))
                    next[static_cast<std::size_t>(m++)] = UiVertex::Between(a, b, da / (da - db));
            }
            poly = next;
            n = m;
        }
        for (int i = 1; i + 1 < n; ++i) {
            out.insert(out.end(),
                       {poly[0], poly[static_cast<std::size_t>(i)], poly[static_cast<std::size_t>(i + 1)]});
        }
    }
}
