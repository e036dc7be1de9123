#include "render/RepaintRegion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

#include "render/ViewFrustum.h"

namespace {

bool Same(const InstanceData& a, const InstanceData& b) noexcept {
    return std::memcmp(&a, &b, sizeof(InstanceData)) == 0;
}

}  // namespace

void RepaintRegion::Begin(const View& view, bool kept) {
    whole_ = !kept || !hasView_ || !(view == view_);
    view_ = view;
    hasView_ = true;
    rects_.clear();
    area_ = 0;
    for (auto& [mesh, kinds] : lists_) {
        for (Kept& list : kinds) list.seen = false;
    }
}

void RepaintRegion::NoteList(const std::string& mesh, int kind, std::span<const InstanceData> list,
                             const glm::vec3& center, float radius) {
    Kept& kept = lists_[mesh][static_cast<std::size_t>(std::clamp(kind, 0, kListsPerMesh - 1))];
    kept.seen = true;
    kept.center = center;
    kept.radius = radius;
    if (!whole_) {
        const std::size_t shared = std::min(kept.last.size(), list.size());
        for (std::size_t i = 0; i < shared; ++i) {
            if (Same(kept.last[i], list[i])) continue;
            NoteInstance(kept.last[i], center, radius);
            NoteInstance(list[i], center, radius);
        }
        for (std::size_t i = shared; i < kept.last.size(); ++i) NoteInstance(kept.last[i], center, radius);
        for (std::size_t i = shared; i < list.size(); ++i) NoteInstance(list[i], center, radius);
    }
    kept.last.assign(list.begin(), list.end());
}

void RepaintRegion::NoteInstance(const InstanceData& instance, const glm::vec3& center, float radius) {
    NoteSphere(glm::vec3(instance.model * glm::vec4(center, 1.0f)),
               radius * ViewFrustum::LargestScale(instance.model));
}

void RepaintRegion::NoteSphere(const glm::vec3& center, float radius) {
    if (whole_) return;
    // The corners of the sphere's box, projected: a rect that holds the sphere's picture.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1) != 0 ? radius : -radius, (corner & 2) != 0 ? radius : -radius,
                               (corner & 4) != 0 ? radius : -radius);
        const glm::vec4 clip = view_.worldToClip * glm::vec4(center + offset, 1.0f);
        if (!(clip.w > 1e-4f)) {  // reaches behind the eye: its picture is unbounded
            whole_ = true;
            return;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    const glm::vec2 size(view_.size);
    const glm::vec2 p0 = (lo * 0.5f + 0.5f) * size, p1 = (hi * 0.5f + 0.5f) * size;
    if (!std::isfinite(p0.x) || !std::isfinite(p0.y) || !std::isfinite(p1.x) || !std::isfinite(p1.y)) {
        whole_ = true;
        return;
    }
    const glm::vec2 clampedLo = glm::clamp(glm::floor(p0) - glm::vec2(kMarginPixels), glm::vec2(0.0f), size);
    const glm::vec2 clampedHi = glm::clamp(glm::ceil(p1) + glm::vec2(kMarginPixels), glm::vec2(0.0f), size);
    AddRect({static_cast<int>(clampedLo.x), static_cast<int>(clampedLo.y), static_cast<int>(clampedHi.x),
             static_cast<int>(clampedHi.y)});
}

void RepaintRegion::NoteShadow(const glm::vec3& center, float radius, const glm::vec3& towardSun) {
    NoteSphere(center, radius);
    const glm::vec3 sun = glm::normalize(towardSun);
    if (sun.y <= 1e-3f) {  // a low sun's shadows reach anywhere
        whole_ = true;
        return;
    }
    // Every point of the shadow lies on a ray from the sphere away from the sun, above the ground:
    // the sphere swept to where its top meets the ground holds them all. Its picture lies within
    // the rects of the two ends and a few between (the sweep's outline is not a rect's).
    const float reach = std::max(center.y + radius, 0.0f) / sun.y;
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i)
        NoteSphere(center - sun * (reach * static_cast<float>(i) / kSteps), radius);
}

void RepaintRegion::AddRect(Rect r) {
    if (whole_ || r.x1 <= r.x0 || r.y1 <= r.y0) return;
    for (const Rect& k : rects_) {
        if (r.x0 >= k.x0 && r.y0 >= k.y0 && r.x1 <= k.x1 && r.y1 <= k.y1) return;  // already held
    }
    rects_.push_back(r);
    if (static_cast<int>(rects_.size()) > kMaxNotedRects) Merge();
    if (static_cast<int>(rects_.size()) > kMaxNotedRects) {
        whole_ = true;
        rects_.clear();
    }
}

void RepaintRegion::Merge() {
    // Joins rects whose union covers little more than they do apart: fewer, mostly disjoint parts.
    const auto joined = [](const Rect& a, const Rect& b) {
        return Rect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Rect o{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
        return o.x1 > o.x0 && o.y1 > o.y0 ? o.Area() : 0LL;
    };
    // A rect that grew is tried again against those after it; a pass that joined any is repeated,
    // as a grown rect may now join one before it.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size();) {
                const Rect u = joined(rects_[i], rects_[j]);
                const long long apart = rects_[i].Area() + rects_[j].Area() - overlap(rects_[i], rects_[j]);
                if (static_cast<double>(u.Area()) > kJoinSlack * static_cast<double>(apart)) {
                    ++j;
                    continue;
                }
                rects_[i] = u;
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                j = i + 1;
                again = true;
            }
        }
    }
}

void RepaintRegion::End() {
    for (auto& [mesh, kinds] : lists_) {
        for (Kept& kept : kinds) {
            if (kept.seen) continue;
            for (const InstanceData& gone : kept.last) NoteInstance(gone, kept.center, kept.radius);
            kept.last.clear();
        }
    }
    if (!whole_) Merge();
    area_ = 0;
    for (const Rect& r : rects_) area_ += r.Area();
    const long long picture = static_cast<long long>(view_.size.x) * static_cast<long long>(view_.size.y);
    if (static_cast<int>(rects_.size()) > kMaxRects ||
        static_cast<double>(area_) > kMostOfPicture * static_cast<double>(picture))
        whole_ = true;
    if (whole_) rects_.clear();
}

double RepaintRegion::Share() const noexcept {
    if (whole_) return 1.0;
    const double picture = static_cast<double>(view_.size.x) * static_cast<double>(view_.size.y);
    return picture > 0.0 ? std::min(1.0, static_cast<double>(area_) / picture) : 0.0;
}
