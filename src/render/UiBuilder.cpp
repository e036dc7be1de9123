#include "render/UiBuilder.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/FillRegion.h"
#include "render/IconTable.h"

namespace {

// Light labels get a soft shadow below them so that they read over a busy street.
constexpr float kShadowDrop = 0.06f;   // of the font size
constexpr float kShadowAlpha = 0.35f;  // of the label's alpha
constexpr float kLightLabel = 0.55f;   // luminance above which a label casts one

UiRect Scaled(const UiRect& r, glm::vec2 k) noexcept {
    return {r.min * k, r.max * k};
}

}  // namespace

void UiBuilder::Build(const Scene& scene, glm::vec2 framebuffer) {
    vertices_.clear();
    for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
        if (!canvas->Visible()) continue;
        // Canvases place widgets on the UiRoot's screen; the framebuffer may be a different size.
        const glm::vec2 screen = glm::max(canvas->ScreenSize(), glm::vec2(1.0f));
        const glm::vec2 k = framebuffer / screen;
        const float pixelsPerUnit = canvas->ScaleFactor() * k.y;
        widgets_.clear();
        canvas->CollectInDrawOrder(widgets_);
        for (const RectTransform* widget : widgets_) {
            const GameObject& object = widget->gameObject();
            const UiRect rect = Scaled(widget->ScreenRect(), k);
            if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
                AddImage(*image, rect);
            }
            if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->enabled()) {
                AddText(*text, rect, pixelsPerUnit);
            }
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
    IconTable::Draw(image.sprite.iconId, rect, color, shapes_);
    clipped_.clear();
    for (const UiTriangle& t : shapes_) fill.Clip(t, clipped_);
    const glm::vec2 white = font_.whiteUv();
    for (const UiTriangle& t : clipped_) {
        vertices_.insert(vertices_.end(), {UiVertex{t.a, white, t.color}, UiVertex{t.b, white, t.color},
                                           UiVertex{t.c, white, t.color}});
    }
}

void UiBuilder::AddText(const Text& text, const UiRect& rect, float pixelsPerUnit) {
    const glm::vec4 color = text.DrawColor();
    if (text.text.empty() || color.a <= 0.0f) return;
    const float px = text.fontSize * pixelsPerUnit;
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    if (luminance > kLightLabel) {
        const glm::vec2 drop(0.0f, std::max(1.0f, px * kShadowDrop));
        const glm::vec4 shade(0.0f, 0.0f, 0.0f, color.a * kShadowAlpha);
        font_.Layout(text.text, px, {rect.min + drop, rect.max + drop}, text.alignment, shade, vertices_);
    }
    font_.Layout(text.text, px, rect, text.alignment, color, vertices_);
}
