#pragma once
// The OpenGL 3.3 renderer of the scene and its UI, for the windowed backend. Init once the
// backend's GL 3.3 core context is current; then Render every frame into whatever framebuffer is
// bound (the window's, or an offscreen one for screenshots). It reads the scene and never
// changes it. The one thing it writes is the app's UiRoot service (outside the scene): the
// framebuffer size and the camera's world-to-clip matrix, so that canvases, world-space bubbles
// and pointer hit tests agree with what was drawn. Pointer positions must then be given in
// framebuffer pixels. Destroy it while its context is still current: it frees GL objects.
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "render/RenderStats.h"

class EdgeSmoothing;
class Scene;
class UiRoot;
class SceneBatcher;
class ScenePass;
class UiPass;

struct RendererSettings {
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    int shadowMapSize = 2048;  // texels a side; 0 turns shadows off [Limit: 0 or 256..8192]
    // The scene's smoothed picture is kept from frame to frame and drawn again only where it
    // changed; off, every frame draws all of it (for comparing and measuring).
    bool keepPicture = true;
};

class Renderer {
public:
    explicit Renderer(RendererSettings settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Loads GL through libepoxy, compiles the shaders, builds the meshes and bakes the font.
    // False with the reason in *error (no GL 3.3, a shader the driver refuses, no font).
    [[nodiscard]] bool Init(std::string* error);
    [[nodiscard]] bool ready() const noexcept { return ready_; }

    // Draws the scene from Camera::Main (only the sky without a camera), then every active canvas.
    // The scene's edges are smoothed unless the scene's RenderOptions service says otherwise.
    void Render(const Scene& scene, glm::ivec2 framebufferPixels);
    [[nodiscard]] const RenderStats& stats() const noexcept { return stats_; }
    // Waits for each pass and times it into stats() (shadowMs, sceneMs, uiMs); costs the overlap
    // of the passes, so only for measuring.
    void SetPassTiming(bool on) noexcept { timePasses_ = on; }
    [[nodiscard]] bool passTiming() const noexcept { return timePasses_; }
    // Returns once the GPU has finished everything drawn so far.
    static void WaitForFrame();

    // The bound read framebuffer as RGBA bytes, top row first.
    [[nodiscard]] std::vector<unsigned char> ReadPixels(glm::ivec2 size) const;

    // Writes the camera's view of the scene into `root` as Render does; for callers that lay
    // out UI before the first frame is drawn.
    static void UpdateUiRoot(UiRoot& root, const Scene& scene, glm::ivec2 framebufferPixels);

private:
    [[nodiscard]] static bool SmoothEdges(const Scene& scene);

    RendererSettings settings_;
    std::unique_ptr<SceneBatcher> batcher_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<EdgeSmoothing> edges_;
    RenderStats stats_;
    bool ready_ = false;
    bool timePasses_ = false;
};
