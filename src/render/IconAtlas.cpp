/*
 * Paints the icon drawings into one RGBA image at several sizes, then draws an icon as textured
 * quads cut from it. Bake must run first: it fills sprites_ with each sprite's place and pixels_
 * with premultiplied colour, and until then Find returns null and Draw adds nothing. Draw picks
 * the sprite by size on screen and offsets its texels by origin_, so the image can sit anywhere in
 * a larger texture.
 */
#include "render/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <utility>

#include "render/IconTable.h"

namespace {

// Samples a pixel along each axis. The largest bucket has pixels small enough on screen that
// fewer do, and it is the one that would cost the most to bake.
int SamplesFor(int bucket) noexcept {
    return bucket > 128 ? 3 : 4;
}

// Drawings that fill the whole rect rather than the square centred in it.
bool Whole(int iconId) noexcept {
    return iconId == IconId(UiIcon::Circle) || iconId == IconId(UiIcon::Panel);
}

// One sprite enlarged by its samples per pixel. The samples are borrowed, stored row by row, and
// must already hold size.x * size.y entries.
struct SampleGrid {
    glm::ivec2 size{0};  // samples
    std::vector<glm::vec4>& samples;

    // Paints the triangle abc (in samples) "over" what is there, at the sample centres it covers.
    void Paint(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) {
        const glm::vec4 premultiplied(glm::vec3(color) * color.a, color.a);
        if (color.a <= 0.0f) return;
        const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
        // Twice the signed area. Zero covers nothing; a negative value means the opposite winding,
        // and swapping two corners puts the inside on the same side of all three edges.
        const float turn = cross(b - a, c - a);
        if (turn == 0.0f) return;
        if (turn < 0.0f) std::swap(b, c);
        const std::array<std::pair<glm::vec2, glm::vec2>, 3> edges{{{a, b}, {b, c}, {c, a}}};
        const auto rows = static_cast<float>(size.y);
        // Clamped while still a float, so a far-off coordinate cannot overflow the conversion to
        // int.
        const float top = std::clamp(std::min({a.y, b.y, c.y}), 0.0f, rows);
        const float bottom = std::clamp(std::max({a.y, b.y, c.y}), 0.0f, rows);
        // A row counts when its centre lies within the span: from 1.2 to 3.2 gives rows 1 and 2,
        // with centres 1.5 and 2.5.
        const int row0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
        const int row1 = std::min(size.y - 1, static_cast<int>(std::floor(bottom - 0.5f)));
        for (int row = row0; row <= row1; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            // The span inside all three edges, kept to the grid before it becomes whole samples.
            float left = 0.0f, right = static_cast<float>(size.x);
            bool outside = false;
            for (const auto& [p, q] : edges) {
                const glm::vec2 d = q - p;
                // A horizontal edge never crosses the row's centre line; it only tells whether the
                // whole row is outside.
                if (d.y == 0.0f) {
                    outside = outside || d.x * (y - p.y) < 0.0f;
                    continue;
                }
                const float x = p.x + d.x * (y - p.y) / d.y;  // inside on one side of the edge
                // After the swap above, an edge going down the image limits the span on the right
                // and one going up limits it on the left.
                if (d.y > 0.0f)
                    right = std::min(right, x);
                else
                    left = std::max(left, x);
            }
            if (outside || left > right) continue;
            const int col0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
            const int col1 = std::min(size.x - 1, static_cast<int>(std::floor(right - 0.5f)));
            glm::vec4* line =
                samples.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(size.x);
            // "Over" in premultiplied form: half-transparent white on opaque black gives 0.5 + 0 *
            // 0.5 in each colour and 0.5 + 1 * 0.5 = 1 in alpha.
            for (int col = col0; col <= col1; ++col) line[col] = premultiplied + line[col] * (1.0f - color.a);
        }
    }
};

// The triangles' pixel bounds, grown to whole pixels and to at least `square`.
void Bounds(const std::vector<UiTriangle>& triangles, float square, glm::vec2& lo, glm::vec2& hi) {
    // Starts from the whole square, so the bounds only grow where a drawing sticks out: a corner
    // at -1.3 moves `lo` to -2.
    lo = glm::vec2(0.0f);
    hi = glm::vec2(square);
    for (const UiTriangle& t : triangles) {
        lo = glm::min(lo, glm::min(t.a, glm::min(t.b, t.c)));
        hi = glm::max(hi, glm::max(t.a, glm::max(t.b, t.c)));
    }
    lo = glm::floor(lo);
    hi = glm::ceil(hi);
}

}  // namespace

// Id 0 has no drawing; Bake's loop starts at 1 to match.
bool IconAtlas::Baked(int iconId) noexcept {
    return iconId > 0 && iconId < kUiIconCount;
}

// Relies on kBuckets rising. A bucket of 64 serves sides up to about 67, and a side too big for
// every bucket takes the last, so the result is always a valid index.
std::size_t IconAtlas::BucketFor(float side) noexcept {
    for (std::size_t b = 0; b < kBuckets.size(); ++b) {
        // A sprite a little too small is scaled up rather than one twice too big scaled down.
        if (static_cast<float>(kBuckets[b]) >= side * 0.95f) return b;
    }
    return kBuckets.size() - 1;
}

const IconAtlas::Sprite* IconAtlas::Find(int iconId, std::size_t bucket) const noexcept {
    // Empty pixels mean Bake has not run, when the sprite entries hold nothing usable.
    if (!Baked(iconId) || bucket >= kBuckets.size() || pixels_.empty()) return nullptr;
    return &sprites_[static_cast<std::size_t>(iconId)][bucket];
}

// Works in two passes, because the image's height is known only once every sprite has its place:
// the first draws and places them, the second paints. `width` must hold the widest cell, as a new
// shelf is not checked again.
void IconAtlas::Bake(int width) {
    // Each drawing at each bucket, largest first, in shelves across the image.
    std::vector<std::vector<UiTriangle>> drawn;
    struct Job {
        int icon;
        std::size_t bucket;
        glm::vec2 shift;  // the sprite's first pixel in the drawing's own pixels
    };
    // Grows in step with `drawn`, so one index finds a job and its triangles.
    std::vector<Job> jobs;
    glm::ivec2 pen(0), shelf(0);  // shelf.y: the current shelf's height
    // Taking the largest first keeps cells of similar height on a shelf, which wastes less of it.
    for (std::size_t b = kBuckets.size(); b-- > 0;) {
        const auto side = static_cast<float>(kBuckets[b]);
        for (int icon = 1; icon < kUiIconCount; ++icon) {
            std::vector<UiTriangle>& triangles = drawn.emplace_back();
            IconTable::Draw(icon, {glm::vec2(0.0f), glm::vec2(side)}, glm::vec4(1.0f), triangles);
            glm::vec2 lo(0.0f), hi(side);
            // Drawings that fill the rect keep exactly 0..side, so their sprite's edges land on
            // the rect's edges.
            if (!Whole(icon)) Bounds(triangles, side, lo, hi);
            Sprite& s = sprites_[static_cast<std::size_t>(icon)][b];
            s.size = glm::ivec2(hi - lo);
            // Kept as shares of the side, so Draw can scale them to any size. They may leave 0..1:
            // a `lo` of -2 at side 64 gives -0.03125.
            s.from = lo / side;
            s.to = hi / side;
            const glm::ivec2 cell = s.size + 2 * kPadding;
            // At width 256, a pen at 200 and a cell of 70 would reach 270, so the cell opens a new
            // shelf below the tallest one so far.
            if (pen.x + cell.x > width) pen = {0, pen.y + shelf.y}, shelf.y = 0;
            s.at = pen + kPadding;
            pen.x += cell.x;
            shelf.y = std::max(shelf.y, cell.y);
            jobs.push_back({icon, b, lo});
        }
    }
    size_ = {width, pen.y + shelf.y};
    // Zeroed, so the padding around the sprites stays transparent.
    pixels_.assign(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4, 0);
    std::vector<glm::vec4> samples;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        const Sprite& s = sprites_[static_cast<std::size_t>(job.icon)][job.bucket];
        const int n = SamplesFor(kBuckets[job.bucket]);
        // Cleared for each sprite, as painting blends with what is already there.
        samples.assign(static_cast<std::size_t>(s.size.x * n) * static_cast<std::size_t>(s.size.y * n),
                       glm::vec4(0.0f));
        SampleGrid grid{s.size * n, samples};
        const auto k = static_cast<float>(n);
        for (const UiTriangle& t : drawn[j])
            grid.Paint((t.a - job.shift) * k, (t.b - job.shift) * k, (t.c - job.shift) * k, t.color);
        // Each pixel is the plain mean of its n * n samples. Premultiplied values can be averaged
        // like this without empty samples darkening the edge colour.
        const float share = 1.0f / (k * k);
        for (int y = 0; y < s.size.y; ++y) {
            for (int x = 0; x < s.size.x; ++x) {
                glm::vec4 sum(0.0f);
                for (int sy = 0; sy < n; ++sy) {
                    const glm::vec4* line =
                        samples.data() + static_cast<std::size_t>((y * n + sy) * grid.size.x);
                    for (int sx = 0; sx < n; ++sx) sum += line[x * n + sx];
                }
                const std::size_t at =
                    (static_cast<std::size_t>(s.at.y + y) * static_cast<std::size_t>(size_.x) +
                     static_cast<std::size_t>(s.at.x + x)) *
                    4;
                // The added half makes the cast round to nearest: 0.5 becomes 128, and 1 becomes
                // 255.5, stored as 255.
                const glm::vec4 texel = glm::clamp(sum * share, 0.0f, 1.0f) * 255.0f + 0.5f;
                for (int c = 0; c < 4; ++c)
                    pixels_[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(texel[c]);
            }
        }
    }
}

void IconAtlas::Quad(const UiRect& place, glm::vec2 uv0, glm::vec2 uv1, const glm::vec4& tint,
                     std::vector<UiVertex>& out) const {
    const UiVertex a{place.min, uv0, tint}, b{{place.max.x, place.min.y}, {uv1.x, uv0.y}, tint};
    const UiVertex c{place.max, uv1, tint}, d{{place.min.x, place.max.y}, {uv0.x, uv1.y}, tint};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void IconAtlas::NineSlice(const Sprite& s, const UiRect& rect, const glm::vec4& tint,
                          std::vector<UiVertex>& out) const {
    // The corners keep their baked shape at the size the Panel's radius has on this rect; the
    // edges and the middle, flat colour, stretch between them.
    const float corner = IconTable::kPanelCorner * std::min(rect.size().x, rect.size().y);
    // The corner's share of the baked sprite, matching the share of the rect's shorter side used
    // on screen.
    const glm::vec2 texels = glm::vec2(s.size) * IconTable::kPanelCorner;
    const glm::vec2 uv0 = glm::vec2(origin_ + s.at), uv1 = uv0 + glm::vec2(s.size);
    // Each entry pairs a screen coordinate with the texel coordinate that belongs there;
    // neighbouring entries bound one column, and `ys` does the same for rows.
    const std::array<glm::vec2, 4> xs{glm::vec2(rect.min.x, uv0.x),
                                      {rect.min.x + corner, uv0.x + texels.x},
                                      {rect.max.x - corner, uv1.x - texels.x},
                                      {rect.max.x, uv1.x}};
    const std::array<glm::vec2, 4> ys{glm::vec2(rect.min.y, uv0.y),
                                      {rect.min.y + corner, uv0.y + texels.y},
                                      {rect.max.y - corner, uv1.y - texels.y},
                                      {rect.max.y, uv1.y}};
    for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t i = 0; i < 3; ++i) {
            Quad({{xs[i].x, ys[j].x}, {xs[i + 1].x, ys[j + 1].x}}, {xs[i].y, ys[j].y},
                 {xs[i + 1].y, ys[j + 1].y}, tint, out);
        }
    }
}

void IconAtlas::Draw(int iconId, const UiRect& rect, const glm::vec4& tint,
                     std::vector<UiVertex>& out) const {
    const glm::vec2 size = rect.size();
    const float side = std::min(size.x, size.y);
    // A drawing that fills the rect is stretched along the longer side, so that side picks its
    // bucket; others are drawn as a square of the shorter side.
    const Sprite* s = Find(iconId, BucketFor(Whole(iconId) ? std::max(size.x, size.y) : side));
    if (s == nullptr) return;
    if (iconId == IconId(UiIcon::Panel)) {
        // The corner radius follows the shorter side, so the sprite is looked up again by that.
        // The result cannot be null: the id passed above and BucketFor stays in range.
        NineSlice(*Find(iconId, BucketFor(side)), rect, tint, out);
        return;
    }
    const glm::vec2 uv0 = glm::vec2(origin_ + s->at);
    const glm::vec2 uv1 = uv0 + glm::vec2(s->size);
    if (Whole(iconId)) {
        Quad({rect.min + s->from * size, rect.min + s->to * size}, uv0, uv1, tint, out);
        return;
    }
    // Centres the square: in a 100 by 60 rect the side is 60 and it starts 20 pixels in from the
    // left. Parts that stick out of the square in the drawing do so here too.
    const glm::vec2 corner = rect.center() - glm::vec2(side * 0.5f);
    Quad({corner + s->from * side, corner + s->to * side}, uv0, uv1, tint, out);
}
