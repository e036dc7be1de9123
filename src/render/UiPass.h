#pragma once
// Draws the UI over the scene in one blended call from one texture: the font's glyphs (as
// premultiplied white), its white block for plain shapes, and the icon sprites below them.
#include <glm/vec2.hpp>
#include <string>

#include "render/FontAtlas.h"
#include "render/IconAtlas.h"
#include "render/ShaderProgram.h"
#include "render/UiBuilder.h"

class Scene;

class UiPass {
public:
    UiPass() : builder_(font_, icons_) {}
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    [[nodiscard]] bool Init(const std::string& fontPath, std::string* error);
    // Lays out the scene's UI: CPU work alone, so it can run while the rasteriser draws the scene.
    void Build(const Scene& scene, glm::ivec2 framebuffer);
    // Draws what Build laid out into the bound framebuffer; returns the number of draw calls (0 or 1).
    int Draw(glm::ivec2 framebuffer);

private:
    FontAtlas font_;
    IconAtlas icons_;
    UiBuilder builder_;
    ShaderProgram program_;
    unsigned texture_ = 0;
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
};
