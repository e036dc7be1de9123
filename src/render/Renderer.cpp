/*
 * Draws one frame from a scene: the visible instances are collected into batches, the scene pass
 * draws them, the edge filter may smooth the result, and the UI is sent last. Init creates the
 * passes and needs a current GL context; until it succeeds, Render does nothing. Render draws into
 * whichever framebuffer is bound for drawing when it is called, and publishes its figures only at
 * the end of the frame.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/graphics/RenderOptions.h"
#include "engine/ui/UiRoot.h"
#include "render/CameraView.h"
#include "render/EdgeSmoothing.h"
#include "render/GlDialect.h"
#include "render/PassClock.h"
#include "render/SceneBatcher.h"
#include "render/ScenePass.h"
#include "render/UiPass.h"

Renderer::Renderer(RendererSettings settings) : settings_(std::move(settings)) {}

Renderer::~Renderer() = default;

bool Renderer::Init(std::string* error) {
    // Cleared first, so that a failed second Init also stops Render from drawing.
    ready_ = false;
    if (GlDialect::Version() < GlDialect::kNeededVersion) {
        if (error != nullptr)
            *error = GlDialect::kEs
                         ? "OpenGL ES 3.0 (WebGL2) is needed; the current context has less (or none)"
                         : "OpenGL 3.3 or newer is needed; the current context has less (or none)";
        return false;
    }
    batcher_ = std::make_unique<SceneBatcher>();
    scene_ = std::make_unique<ScenePass>();
    ui_ = std::make_unique<UiPass>();
    edges_ = std::make_unique<EdgeSmoothing>();
    // The checks stop at the first failure, so *error keeps the reason of the pass that failed.
    if (!scene_->Init(settings_.shadowMapSize, error) || !ui_->Init(settings_.fontPath, error) ||
        !edges_->Init(error))
        return false;
    ready_ = true;
    return true;
}

void Renderer::UpdateUiRoot(UiRoot& root, const Scene& scene, glm::ivec2 framebufferPixels) {
    root.screenSize = glm::vec2(framebufferPixels);
    // Without a camera the root keeps its earlier worldToClip.
    if (const auto view = CameraView::FromScene(scene, glm::vec2(framebufferPixels)))
        root.worldToClip = view->worldToClip;
}

void Renderer::Render(const Scene& scene, glm::ivec2 framebufferPixels) {
    // Returning here leaves stats_ as the previous frame set it.
    if (!ready_ || framebufferPixels.x <= 0 || framebufferPixels.y <= 0) return;
    const auto start = std::chrono::steady_clock::now();
    // Remembered now because the passes may bind targets of their own; this is where the finished
    // picture must end up.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const auto framebuffer = static_cast<unsigned>(target);
    if (UiRoot* root = scene.Service<UiRoot>()) UpdateUiRoot(*root, scene, framebufferPixels);

    RenderStats stats;
    stats.smoothEdges = SmoothEdges(scene);
    PassClock clock(timePasses_);
    if (const auto view = CameraView::FromScene(scene, glm::vec2(framebufferPixels))) {
        batcher_->Collect(scene, *view);
        // 0 means no smoothing, whether it was switched off or the filter gave no target; the
        // scene then goes straight to the caller's framebuffer.
        const unsigned smoothed = stats.smoothEdges ? edges_->Target(framebufferPixels) : 0;
        const unsigned sceneTarget = smoothed != 0 ? smoothed : framebuffer;
        // The smoothing filter's picture is the scene pass's own, kept from frame to frame; the
        // window's is not.
        stats.drawCalls += scene_->Draw(batcher_->batches(), *view, sceneTarget, framebufferPixels,
                                        smoothed != 0 && settings_.keepPicture, clock, stats);
        // Handed to the rasteriser now, the scene is drawn while the UI is laid out, instead of
        // after the edge filter has waited for it.
        glFlush();
        ui_->Build(scene, framebufferPixels);
        // The next frame's shadow map, drawn behind the lit pass while the UI is sent.
        stats.drawCalls += scene_->DrawShadowsAhead(sceneTarget, framebufferPixels, clock, stats);
        glFlush();
        if (smoothed != 0) {
            stats.drawCalls += edges_->Draw(framebuffer, framebufferPixels);
            stats.edgeMs = clock.Lap();
        }
        // Until here the flag held the wish; now it tells whether the filter really ran.
        stats.smoothEdges = smoothed != 0;
        stats.instances = batcher_->instanceCount();
        stats.batches = static_cast<int>(batcher_->batches().size());
    } else {
        // With no camera there is nothing to project, so the frame is the sky colour with the UI
        // over it.
        const glm::vec3 sky = scene_->lighting.clear;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, framebufferPixels.x, framebufferPixels.y);
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui_->Build(scene, framebufferPixels);
    }
    stats.drawCalls += ui_->Draw(framebufferPixels);
    stats.uiMs = clock.Lap();
    // With pass timing on, this also includes the time spent waiting in the clock's laps.
    stats.cpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    stats_ = stats;
}

bool Renderer::SmoothEdges(const Scene& scene) {
    const RenderOptions* options = scene.Service<RenderOptions>();
    // Smoothing is on unless the scene has options that turn it off.
    return options == nullptr || options->smoothEdges;
}

void Renderer::WaitForFrame() {
    glFinish();
}

// Reads from the framebuffer bound for reading, so a multisampled offscreen picture must be
// resolved first. An empty size gives an empty vector.
std::vector<unsigned char> Renderer::ReadPixels(glm::ivec2 size) const {
    if (size.x <= 0 || size.y <= 0) return {};
    const auto w = static_cast<std::size_t>(size.x), h = static_cast<std::size_t>(size.y);
    std::vector<unsigned char> bottomUp(w * h * 4);
    // The buffer has no room for row padding. An alignment of 8 left set elsewhere would pad a row
    // 3 pixels wide from 12 bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    for (std::size_t y = 0; y < h; ++y) {
        // GL returns the bottom row first, so the rows are swapped end for end: with h = 3, output
        // row 0 comes from row 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w * 4), w * 4,
                    topDown.begin() + static_cast<std::ptrdiff_t>(y * w * 4));
    }
    return topDown;
}
