#pragma once
// Turns the scene's active canvases into UI triangles, in draw order: every Image as its icon's
// sprite (or a plain rect) cut to its fill, every Text as glyph quads, alphas multiplied down through the
// canvas groups, outlined where a Text asks for it and cut to the RectMasks above. World-space
// canvases come out where their targets project. No GL here, so the result can be checked
// without a display.
#include <cstddef>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "render/FontAtlas.h"
#include "render/IconAtlas.h"
#include "render/UiPrimitives.h"

class Canvas;
class Image;
class RectTransform;
class Scene;
class Text;

class UiBuilder {
public:
    UiBuilder(const FontAtlas& font, const IconAtlas& icons) noexcept : font_(font), icons_(icons) {}

    // Rebuilds the vertex list for a framebuffer of `framebuffer` pixels.
    void Build(const Scene& scene, glm::vec2 framebuffer);
    [[nodiscard]] const std::vector<UiVertex>& vertices() const noexcept { return vertices_; }

private:
    void AddImage(const Image& image, const UiRect& rect);
    void AddText(const Text& text, const UiRect& rect, float pixelsPerUnit);
    // Cuts the triangles from vertex `first` on to `clip` (pixels).
    void ClipFrom(std::size_t first, const UiRect& clip);
    // `text` wrapped at `px` into `width` pixels, kept from the last frame while all three stay.
    [[nodiscard]] const std::vector<std::string_view>& Wrapped(const Text& text, float px, float width);
    void ForgetGoneWraps();

    // A Text's last wrap; the lines are views into `text`, its own copy. Kept while the Text
    // lives, hidden or not, so that showing it again does not allocate.
    struct Wrap {
        Ref<const Text> owner;
        std::string text;
        float px = 0.0f;
        float width = 0.0f;
        std::vector<std::string_view> lines;
    };

    const FontAtlas& font_;
    const IconAtlas& icons_;
    std::vector<UiVertex> vertices_;
    std::vector<Canvas*> canvases_;
    std::vector<RectTransform*> widgets_;
    std::vector<UiVertex> shapes_;                                // an image before its fill cuts it
    std::vector<UiVertex> clipKept_, clipPolygon_, clipScratch_;  // reused by ClipFrom
    std::unordered_map<const Text*, Wrap> wraps_;
    long long builds_ = 0;
};
