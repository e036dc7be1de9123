/*
 * Turns canvases into one list of triangles in framebuffer pixels, in painting order. Build walks
 * the visible canvases and their widgets, and AddImage and AddText append to the shared vertex
 * list. What a widget has just appended is then cut in place by ClipFrom to the masks above it, so
 * a widget's triangles must stay at the end of the list until that is done. Line wraps are cached
 * per Text between builds, and the scratch vectors are members so that their storage is reused.
 */
#include "render/UiBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <optional>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/FillRegion.h"

namespace {

// Light labels get a soft shadow below them so that they read over a busy street.
constexpr float kShadowDrop = 0.06f;   // of the font size
constexpr float kShadowAlpha = 0.35f;  // of the label's alpha
constexpr float kLightLabel = 0.55f;   // luminance above which a label casts one

// Outlines are drawn as the glyphs stamped around a circle in the outline colour.
constexpr int kOutlineStamps = 8;

// How often the wraps of Texts that are gone are let go, in builds.
constexpr long long kForgetEvery = 300;

UiRect Scaled(const UiRect& r, glm::vec2 k) noexcept {
    return {r.min * k, r.max * k};
}

// The rect every RectMask above `widget` leaves visible, in pixels; empty when none clips it.
std::optional<UiRect> ClipOf(const RectTransform& widget, glm::vec2 k) {
    std::optional<UiRect> clip;
    // The walk starts at the parent, so a widget's own mask does not cut it, and stops at the
    // nearest canvas, so masks further out do not count. Masks that do not overlap leave min above
    // max, and ClipFrom then drops everything.
    for (const Transform* t = widget.transform().parent(); t != nullptr; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (o.GetComponent<Canvas>() != nullptr) break;
        const RectMask* mask = o.GetComponent<RectMask>();
        const RectTransform* rect = o.GetComponent<RectTransform>();
        if (mask == nullptr || !mask->enabled() || rect == nullptr) continue;
        const UiRect r = Scaled(rect->ScreenRect(), k);
        clip = clip ? UiRect{glm::max(clip->min, r.min), glm::min(clip->max, r.max)} : r;
    }
    return clip;
}

// Keeps the part of a convex polygon on the inner side of one edge of a rect: axis 0 or 1,
// `keepAbove` keeps coordinates >= `at`, else <= `at`.
void ClipEdge(const std::vector<UiVertex>& in, int axis, float at, bool keepAbove,
              std::vector<UiVertex>& out) {
    out.clear();
    const auto inside = [&](const UiVertex& v) {
        return keepAbove ? v.position[axis] >= at : v.position[axis] <= at;
    };
    for (size_t i = 0; i < in.size(); ++i) {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        // An edge that crosses the line adds the crossing point: from x = 10 to x = 30 cut at 15,
        // t is 5 / 20 = 0.25. The two ends lie on different sides, so the divisor cannot be zero.
        if (inside(a) != inside(b))
            out.push_back(
                UiVertex::Between(a, b, (at - a.position[axis]) / (b.position[axis] - a.position[axis])));
    }
}

}  // namespace

// Runs each triangle through the rect's four edges and gathers the remains apart, since a cut
// triangle can become several and would overwrite ones not yet read.
void UiBuilder::ClipFrom(size_t first, const UiRect& clip) {
    std::vector<UiVertex>& kept = clipKept_;
    std::vector<UiVertex>& polygon = clipPolygon_;
    std::vector<UiVertex>& scratch = clipScratch_;
    kept.clear();
    for (size_t i = first; i + 2 < vertices_.size(); i += 3) {
        polygon.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(i),
                       vertices_.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        // The two buffers swap roles at each cut, because ClipEdge clears its output before
        // reading its input. After four cuts the result is back in polygon.
        ClipEdge(polygon, 0, clip.min.x, true, scratch);
        ClipEdge(scratch, 0, clip.max.x, false, polygon);
        ClipEdge(polygon, 1, clip.min.y, true, scratch);
        ClipEdge(scratch, 1, clip.max.y, false, polygon);
        // The remains are convex, so a fan from the first corner covers them: five corners give
        // three triangles, and fewer than three corners give none.
        for (size_t v = 1; v + 1 < polygon.size(); ++v)
            kept.insert(kept.end(), {polygon[0], polygon[v], polygon[v + 1]});
    }
    vertices_.resize(first);
    vertices_.insert(vertices_.end(), kept.begin(), kept.end());
}

const std::vector<std::string_view>& UiBuilder::Wrapped(const Text& text, float px, float width) {
    Wrap& w = wraps_[&text];
    // Sizes are compared exactly, so any change of scale or width wraps again. The owner test
    // catches a new Text at an old address, even when its words and sizes match.
    if (w.owner.get() != &text || w.text != text.text || w.px != px || w.width != width || w.lines.empty()) {
        w.owner = &text;  // a new Text may have the address of one that has gone
        w.text = text.text;
        w.px = px;
        w.width = width;
        // Wraps the entry's own copy, not the Text's string, because the lines are views and must
        // stay valid when the Text is edited.
        font_.Wrap(w.text, px, width, w.lines);
    }
    return w.lines;
}

void UiBuilder::ForgetGoneWraps() {
    std::erase_if(wraps_, [](const auto& entry) { return !entry.second.owner; });
}

void UiBuilder::Build(const Scene& scene, glm::vec2 framebuffer) {
    vertices_.clear();
    // Done before any layout, so no wrap is erased while its lines are in use.
    if (++builds_ % kForgetEvery == 0) ForgetGoneWraps();
    Canvas::InDrawOrder(scene, canvases_);
    for (const Canvas* canvas : canvases_) {
        if (!canvas->Visible()) continue;
        // Canvases place widgets on the UiRoot's screen; the framebuffer may be a different size.
        const glm::vec2 screen = glm::max(canvas->ScreenSize(), glm::vec2(1.0f));
        const glm::vec2 k = framebuffer / screen;
        // Glyph size follows the vertical scale alone, so a framebuffer of other proportions moves
        // and resizes the rects but does not stretch the letters.
        const float pixelsPerUnit = canvas->ScaleFactor() * k.y;
        widgets_.clear();
        canvas->CollectInDrawOrder(widgets_);
        for (const RectTransform* widget : widgets_) {
            const GameObject& object = widget->gameObject();
            const UiRect rect = Scaled(widget->ScreenRect(), k);
            const size_t first = vertices_.size();
            if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
                AddImage(*image, rect);
            }
            if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->enabled()) {
                AddText(*text, rect, pixelsPerUnit);
            }
            // A widget that drew nothing skips the walk up its parents.
            if (vertices_.size() == first) continue;
            if (const std::optional<UiRect> clip = ClipOf(*widget, k)) ClipFrom(first, *clip);
        }
    }
}

void UiBuilder::AddImage(const Image& image, const UiRect& rect) {
    const glm::vec4 color = image.DrawColor();
    if (color.a <= 0.0f || rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
    const FillRegion fill =
        FillRegion::Of(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount(), rect);
    if (fill.empty()) return;
    shapes_.clear();
    if (IconAtlas::Baked(image.sprite.iconId)) {
        icons_.Draw(image.sprite.iconId, rect, color, shapes_);
    } else {
        // All four corners share one point in the font's white block, so the texture adds nothing
        // and the vertex colour shows as it is.
        const glm::vec2 white = font_.whiteUv();
        const UiVertex a{rect.min, white, color}, b{{rect.max.x, rect.min.y}, white, color};
        const UiVertex c{rect.max, white, color}, d{{rect.min.x, rect.max.y}, white, color};
        shapes_.insert(shapes_.end(), {a, b, c, a, c, d});
    }
    // The shape is built whole and cut afterwards, triangle by triangle, so icons and plain rects
    // go through the same fill code.
    for (size_t i = 0; i + 2 < shapes_.size(); i += 3)
        fill.Clip(std::span<const UiVertex, 3>(shapes_.data() + i, 3), vertices_);
}

void UiBuilder::AddText(const Text& text, const UiRect& rect, float pixelsPerUnit) {
    const glm::vec4 color = text.DrawColor();
    if (text.text.empty() || color.a <= 0.0f) return;
    const float px = text.fontSize * pixelsPerUnit;
    if (px <= 0.0f) return;
    const std::vector<std::string_view>& lines = Wrapped(text, px, rect.size().x);
    if (text.outlineColor.a > 0.0f) {
        // The outline scales with the font but is at least one pixel: a width of 0.1 at 30 pixels
        // gives 3, at 5 pixels it gives 0.5, raised to 1.
        const float radius = std::max(1.0f, px * std::max(text.outlineWidth, 0.0f));
        glm::vec4 outline = text.outlineColor;
        // Multiplied by the label's alpha so that the outline fades with its text.
        outline.a *= color.a;
        for (int i = 0; i < kOutlineStamps; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kOutlineStamps);
            const glm::vec2 at = radius * glm::vec2(std::cos(angle), std::sin(angle));
            font_.Layout(lines, px, {rect.min + at, rect.max + at}, text.alignment, outline, vertices_);
        }
        // The label goes on after its stamps, so that it covers their middle; an outlined label
        // gets no shadow.
        font_.Layout(lines, px, rect, text.alignment, color, vertices_);
        return;
    }
    // Weighs the channels by how bright they look: pure green gives 0.59 and casts a shadow, pure
    // red gives 0.3 and does not.
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    if (luminance > kLightLabel) {
        // At 50 pixels the shadow falls 3 pixels; at 10 the 0.6 is raised to a whole pixel so that
        // it still shows.
        const glm::vec2 drop(0.0f, std::max(1.0f, px * kShadowDrop));
        const glm::vec4 shade(0.0f, 0.0f, 0.0f, color.a * kShadowAlpha);
        font_.Layout(lines, px, {rect.min + drop, rect.max + drop}, text.alignment, shade, vertices_);
    }
    font_.Layout(lines, px, rect, text.alignment, color, vertices_);
}
