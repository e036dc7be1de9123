#pragma once
// Turns the scene's active canvases into UI triangles, in draw order: every Image as its icon
// (or plain rect) cut to its fill, every Text as glyph quads, alphas multiplied down through the
// canvas groups, outlined where a Text asks for it and cut to the RectMasks above. World-space
// canvases come out where their targets project. No GL here, so the result can be checked
// without a display.
#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "render/FontAtlas.h"
#include "render/UiPrimitives.h"

class Canvas;
class Image;
class RectTransform;
class Scene;
class Text;

class UiBuilder {
public:
    explicit UiBuilder(const FontAtlas& font) noexcept : font_(font) {}

    // Rebuilds the vertex list for a framebuffer of `framebuffer` pixels.
    void Build(const Scene& scene, glm::vec2 framebuffer);
    [[nodiscard]] const std::vector<UiVertex>& vertices() const noexcept { return vertices_; }

private:
    void AddImage(const Image& image, const UiRect& rect);
    void AddText(const Text& text, const UiRect& rect, float pixelsPerUnit);
    // Cuts the triangles from vertex `first` on to `clip` (pixels).
    void ClipFrom(std::size_t first, const UiRect& clip);

    const FontAtlas& font_;
    std::vector<UiVertex> vertices_;
    std::vector<RectTransform*> widgets_;
    std::vector<UiTriangle> shapes_;
    std::vector<UiTriangle> clipped_;
    std::vector<UiVertex> clipKept_, clipPolygon_, clipScratch_;  // reused by ClipFrom
};
