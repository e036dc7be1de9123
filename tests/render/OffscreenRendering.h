#pragma once
// One GL context and renderer shared by a suite of pixel tests, or the reason there is none:
// without DISPLAY SDL's offscreen driver on EGL, with it a hidden X window; where neither gives
// a GL 3.3 core context the tests skip and say why.
#include <cstdlib>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "render/OffscreenContext.h"
#include "render/PngWriter.h"
#include "render/Renderer.h"

class Scene;

struct OffscreenRendering {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<Renderer> renderer;
    std::string why;  // empty once both have started

    static std::unique_ptr<OffscreenRendering> Start(glm::ivec2 size) {
        auto r = std::make_unique<OffscreenRendering>();
        std::string error;
        r->context = OffscreenContext::Create(size, 0, &error);
        if (!r->context) {
            r->why = "no GL 3.3 core context: " + error;
            return r;
        }
        r->renderer = std::make_unique<Renderer>();
        if (!r->renderer->Init(&error)) r->why = "the renderer did not start: " + error;
        return r;
    }

    // One frame of `scene` drawn by another renderer on the same context, read back.
    std::vector<unsigned char> FrameBy(Renderer& other, const Scene& scene, glm::ivec2 size) const {
        context->Bind();
        other.Render(scene, size);
        context->Resolve();
        return other.ReadPixels(size);
    }

    // A renderer on the same context that draws the whole picture every frame (none kept from
    // the last), to compare with; null with the reason in *error.
    static std::unique_ptr<Renderer> Whole(std::string* error) {
        RendererSettings settings;
        settings.keepPicture = false;
        auto r = std::make_unique<Renderer>(settings);
        return r->Init(error) ? std::move(r) : nullptr;
    }

    // A renderer started afresh, as at a game's start: what the last one kept from frame to frame
    // (the picture, the shadow map drawn ahead) belonged to another test's scene.
    void Restart() {
        if (!context) return;
        context->Bind();
        renderer = std::make_unique<Renderer>();
        std::string error;
        if (!renderer->Init(&error)) why = "the renderer did not start: " + error;
    }

    // One frame of `scene`, read back as RGBA bytes, top row first. Kept for a look when a case
    // fails: COURIER_RENDER_TEST_PNG=folder writes it there as `name`.png.
    std::vector<unsigned char> Frame(const Scene& scene, glm::ivec2 size, const std::string& name) {
        std::vector<unsigned char> pixels = FrameBy(*renderer, scene, size);
        if (const char* dir = std::getenv("COURIER_RENDER_TEST_PNG")) {
            std::string error;
            (void)PngWriter::Write(std::string(dir) + "/" + name + ".png", size.x, size.y, pixels, &error);
        }
        return pixels;
    }
};
