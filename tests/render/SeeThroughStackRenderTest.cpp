// The faded stack drawn for real: standing just short of a customer on the camera's side, the
// pixels where the tall stack hid the customer's ring come nearer the ring's colour once the
// stack fades. Skips where no GL 3.3 core context can be made, as the renderer's own tests do.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/RenderOptions.h"
#include "engine/ui/UiRoot.h"
#include "presentation/SeeThroughStack.h"
#include "presentation/StackApproach.h"
#include "render/CameraView.h"
#include "render/OffscreenRendering.h"

namespace {

constexpr glm::ivec2 kSize{360, 640};

struct RenderingSeeThroughStack : StackApproach {
    static void SetUpTestSuite() { gl_ = OffscreenRendering::Start(kSize); }
    static void TearDownTestSuite() { gl_.reset(); }
    void SetUp() override {
        if (!gl_->why.empty()) GTEST_SKIP() << gl_->why;
        StackApproach::SetUp();
        // The fade is what is looked at: edges left sharp, so the ring's band keeps its own
        // colour up to its rim.
        if (RenderOptions* options = city.scene.Service<RenderOptions>()) {
            options->smoothEdges = false;
        } else {
            city.scene.Provide<RenderOptions>(&sharp_);
        }
    }
    std::vector<unsigned char> Frame(const char* name) { return gl_->Frame(city.scene, kSize, name); }
    static glm::vec3 At(const std::vector<unsigned char>& rgba, glm::ivec2 p) {
        const std::size_t i = (static_cast<std::size_t>(p.y) * kSize.x + static_cast<std::size_t>(p.x)) * 4;
        return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    }
    // The pixels of the ring's band, the whole way round.
    std::vector<glm::ivec2> RingPixels() {
        const std::optional<CameraView> view = CameraView::FromScene(city.scene, glm::vec2(kSize));
        std::vector<glm::ivec2> out;
        if (!view) return out;
        const glm::vec3 centre = customer->circleVfx->transform().position();
        for (int step = 0; step < 72; ++step) {
            const float a = glm::radians(5.0f * static_cast<float>(step));
            const glm::vec4 clip =
                view->worldToClip * glm::vec4(centre + glm::vec3(std::cos(a), 0.02f, std::sin(a)), 1);
            if (clip.w <= 0.0f) continue;
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            const glm::ivec2 p((ndc.x + 1.0f) * 0.5f * kSize.x, (1.0f - ndc.y) * 0.5f * kSize.y);
            if (p.x >= 0 && p.y >= 0 && p.x < kSize.x && p.y < kSize.y) out.push_back(p);
        }
        return out;
    }

    RenderOptions sharp_{false};
    static inline std::unique_ptr<OffscreenRendering> gl_;
};

TEST_F(RenderingSeeThroughStack, WhereTheStackHidTheRingTheFadedStackShowsIt) {
    StandOff(-1.8f, 0.0f);
    const std::vector<SeeThroughStack*> faders = city.scene.FindObjectsOfType<SeeThroughStack>();
    ASSERT_EQ(faders.size(), 1u) << "the camera fades the stack";
    SeeThroughStack& fader = *faders.front();
    ASSERT_TRUE(fader.faded());
    const std::vector<unsigned char> faded = Frame("faded");
    fader.SetEnabled(false);  // the boxes get their own look back
    const std::vector<unsigned char> solid = Frame("solid");

    const glm::vec3 ring = glm::vec3(customer->circleVfx->GetComponent<MeshRenderer>()->material().color);
    const std::vector<glm::ivec2> band = RingPixels();
    ASSERT_FALSE(band.empty());
    // Where the two frames differ along the band, the stack stood over the ring; the courier
    // itself, and the street where the ring shows anyway, look the same in both.
    int underTheStack = 0, nearerTheRing = 0;
    for (const glm::ivec2 p : band) {
        if (glm::distance(At(faded, p), At(solid, p)) < 0.1f) continue;
        ++underTheStack;
        if (glm::distance(At(faded, p), ring) < glm::distance(At(solid, p), ring)) ++nearerTheRing;
    }
    ASSERT_GT(underTheStack, 0) << "the faded stack looks as the solid one over the ring";
    // Most of them, not all: the share moves from run to run (73 to 92 of each hundred in twenty
    // runs), while a stack that does not fade leaves none.
    EXPECT_GT(2 * nearerTheRing, underTheStack)
        << nearerTheRing << " of " << underTheStack << " ring pixels under the stack show the ring";
}

}  // namespace
