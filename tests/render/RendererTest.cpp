// Renders small scenes for real and reads the pixels back. OffscreenContext needs no window
// system: without DISPLAY it uses SDL's offscreen driver on EGL (Mesa's software rasteriser
// will do), with DISPLAY (a desktop or `xvfb-run`) a hidden X window. Where neither gives a GL
// 3.3 core context the tests skip and say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderOptions.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "render/OffscreenRendering.h"
#include "render/StillCasters.h"

namespace {

// The middle pixel is (80, 60), and the label's pixel range in the text test is worked out from
// this size.
constexpr glm::ivec2 kSize{160, 120};

struct Pixel {
    int r, g, b;
};

class Rendering : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl_ = OffscreenRendering::Start(kSize); }
    static void TearDownTestSuite() { gl_.reset(); }
    void SetUp() override {
        if (!gl_->why.empty()) GTEST_SKIP() << gl_->why;
        gl_->Restart();
        scene.Provide<UiRoot>(&root);
        GameObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.transform().SetLocalScale({40, 1, 40});
        Look(ground, "ground", {0.2f, 0.6f, 0.2f, 1});
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.transform().SetPosition({-6, 8, 0});
        camera.transform().LookAt({0, 0, 0});
        camera.AddComponent<Camera>();
    }

    // Gives the object a single opaque material named after its mesh. The returned reference lets
    // a test change the look between two frames.
    static MeshRenderer& Look(GameObject& o, const std::string& mesh, glm::vec4 color) {
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.materials = {Material{mesh, color, false}};
        return r;
    }

    std::vector<unsigned char> Frame() {
        return gl_->Frame(scene, kSize, ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A cube of `scale` at `at` in `color`.
    GameObject& Block(const std::string& name, glm::vec3 at, glm::vec3 scale, glm::vec4 color) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        Look(o, "cube", color);
        return o;
    }

    // Pixels whose colour differs by more than a rounding's worth between two frames.
    static int Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int differ = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                const Pixel p = At(a, x, y), q = At(b, x, y);
                differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 12 ? 1 : 0;
            }
        }
        return differ;
    }

    static Pixel At(const std::vector<unsigned char>& rgba, int x, int y) {
        // Rows follow each other with four bytes per pixel, so (80, 60) starts at (60 * 160 + 80)
        // * 4 = 38720. There is no range check; x must be in 0..159 and y in 0..119. Alpha is left
        // out.
        const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    Scene scene;
    UiRoot root;
    static inline std::unique_ptr<OffscreenRendering> gl_;
};

TEST_F(Rendering, TheFrameShowsTheSceneNotOneFlatColour) {
    GameObject& box = scene.CreateObject("box");
    box.transform().SetLocalScale({2, 2, 2});
    Look(box, "cube", {0.9f, 0.1f, 0.1f, 1});
    const std::vector<unsigned char> frame = Frame();
    const Pixel corner = At(frame, 0, kSize.y - 1);
    int different = 0;
    // A step of 4 gives 40 x 30 = 1200 samples, of which more than 20 must differ clearly from the
    // corner pixel.
    for (int y = 0; y < kSize.y; y += 4) {
        for (int x = 0; x < kSize.x; x += 4) {
            const Pixel p = At(frame, x, y);
            different +=
                std::abs(p.r - corner.r) + std::abs(p.g - corner.g) + std::abs(p.b - corner.b) > 30 ? 1 : 0;
        }
    }
    EXPECT_GT(different, 20);
    const Pixel middle = At(frame, kSize.x / 2, kSize.y / 2);
    EXPECT_GT(middle.r, middle.g + 40) << "the red box is in the middle of the view";
    EXPECT_EQ(root.screenSize, glm::vec2(kSize)) << "the UI root follows the framebuffer";
    EXPECT_NE(root.worldToClip, glm::mat4(1.0f)) << "and the camera";
}

TEST_F(Rendering, AnObjectChangesColourWithItsMaterialAndDisappearsWhenInactive) {
    GameObject& box = scene.CreateObject("box");
    box.transform().SetLocalScale({2, 2, 2});
    MeshRenderer& look = Look(box, "cube", {0.9f, 0.1f, 0.1f, 1});
    const Pixel red = At(Frame(), kSize.x / 2, kSize.y / 2);
    // The same component is changed between frames, so a colour cached from the first frame would
    // fail the comparison below.
    look.SetMaterial(Material{"blue", {0.1f, 0.2f, 0.9f, 1}, false});
    const Pixel blue = At(Frame(), kSize.x / 2, kSize.y / 2);
    EXPECT_GT(red.r, red.b + 40);
    EXPECT_GT(blue.b, blue.r + 40);
    box.SetActive(false);
    const Pixel ground = At(Frame(), kSize.x / 2, kSize.y / 2);
    EXPECT_GT(ground.g, ground.r + 20) << "only the ground is left";
}

TEST_F(Rendering, ASeeThroughMaterialShowsWhatIsBehindIt) {
    GameObject& behind = scene.CreateObject("behind");
    behind.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    Look(behind, "cube", {0.9f, 0.1f, 0.1f, 1});
    GameObject& wall = scene.CreateObject("wall");
    // The line from the camera to the origin is at y = 3.33 where x = -2.5, so the wall stands
    // across the view of the red box, which stays at the origin.
    wall.transform().SetPosition({-2.5f, 1.5f, 0});
    wall.transform().SetLocalScale({0.5f, 5, 8});
    MeshRenderer& glass = Look(wall, "cube", {0.9f, 0.9f, 0.9f, 1});
    const Pixel solid = At(Frame(), kSize.x / 2, kSize.y / 2);
    // Replaces the material in place with both a low alpha and the transparent flag set.
    glass.materials[0] = Material{"glass", {0.9f, 0.9f, 0.9f, 0.3f}, true};
    const Pixel seeThrough = At(Frame(), kSize.x / 2, kSize.y / 2);
    // The wall's colour has equal red and green, so a small gap between them means no red box is
    // showing; the box itself is 0.9 against 0.1.
    EXPECT_LT(std::abs(solid.r - solid.g), 30) << "the opaque wall hides the red box";
    EXPECT_GT(seeThrough.r, seeThrough.g + 30) << "the see-through wall lets it show";
}

// Brightness of a pixel on the 0..255 scale.
int Luma(const std::vector<unsigned char>& rgba, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + static_cast<std::size_t>(x)) * 4;
    return (299 * rgba[i] + 587 * rgba[i + 1] + 114 * rgba[i + 2]) / 1000;
}

// Smoothing must soften the stair steps of an edge and nothing else: a filter that blurs the
// whole picture, shifts or flips it, or darkens it changes pixels far from any edge.
TEST_F(Rendering, SmoothedEdgesChangeOnlyPixelsBesideAnEdgeAndTheOptionTurnsThemOff) {
    RenderOptions options;
    scene.Provide<RenderOptions>(&options);
    GameObject& box = scene.CreateObject("box");
    box.transform().SetLocalScale({2, 2, 2});
    box.transform().SetLocalRotation(glm::quat(glm::vec3(0.0f, 0.5f, 0.0f)));  // slanted edges
    Look(box, "cube", {0.9f, 0.1f, 0.1f, 1});
    options.smoothEdges = false;
    const std::vector<unsigned char> sharp = Frame();
    EXPECT_FALSE(gl_->renderer->stats().smoothEdges);
    options.smoothEdges = true;
    const std::vector<unsigned char> smooth = Frame();
    EXPECT_TRUE(gl_->renderer->stats().smoothEdges);
    int changed = 0, awayFromEdges = 0;
    double sharpSum = 0.0, smoothSum = 0.0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            sharpSum += Luma(sharp, x, y);
            smoothSum += Luma(smooth, x, y);
            const Pixel a = At(sharp, x, y), b = At(smooth, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6) continue;
            ++changed;
            int lo = 255, hi = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int l =
                        Luma(sharp, std::clamp(x + dx, 0, kSize.x - 1), std::clamp(y + dy, 0, kSize.y - 1));
                    lo = std::min(lo, l);
                    hi = std::max(hi, l);
                }
            }
            awayFromEdges += hi - lo < 6 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 20) << "the box's slanted edges are smoothed";
    EXPECT_EQ(awayFromEdges, 0) << "pixels away from any edge are left as drawn";
    EXPECT_NEAR(smoothSum, sharpSum, 0.01 * sharpSum) << "as bright as before";
    scene.Provide<RenderOptions>(nullptr);
}

TEST_F(Rendering, ObjectsThatShareAMeshCostOneDrawCall) {
    auto add = [this](int count) {
        for (int i = 0; i < count; ++i) {
            GameObject& o = scene.CreateObject("box");
            o.transform().SetPosition(
                {static_cast<float>(i % 5) - 2.0f, 0.2f, static_cast<float>(i / 5) - 2.0f});
            o.transform().SetLocalScale(glm::vec3(0.3f));
            Look(o, "box", {0.7f, 0.5f, 0.3f, 1});
        }
    };
    // Drawn whole each frame: a kept picture draws only what changed, and nothing when nothing has.
    std::string error;
    const std::unique_ptr<Renderer> renderer = OffscreenRendering::Whole(&error);
    ASSERT_TRUE(renderer) << error;
    const auto frame = [&] {
        (void)gl_->FrameBy(*renderer, scene, kSize);
        return renderer->stats();
    };
    add(1);
    const RenderStats one = frame();
    add(24);
    const RenderStats many = frame();
    EXPECT_EQ(many.instances, one.instances + 24);
    EXPECT_EQ(many.drawCalls, one.drawCalls);
}

// The window grid, the lane markings and the warning stripes are painted by the lit program
// each mesh is drawn with: a mesh drawn by one that lacks its paint shows one flat colour.
TEST_F(Rendering, EachPaintedSurfaceShowsItsPattern) {
    struct Case {
        const char* mesh;
        glm::vec3 at, scale;
    };
    const Case cases[] = {
        {"building", {0, 4, 0}, {6, 8, 6}},
        {"road", {0, 0.05f, 0}, {30, 0.1f, 12}},
        {"barrier", {-1.5f, 4, 0}, {3, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh);
        GameObject& o = scene.CreateObject(c.mesh);
        o.transform().SetPosition(c.at);
        o.transform().SetLocalScale(c.scale);
        Look(o, c.mesh, {0.6f, 0.6f, 0.6f, 1});
        const std::vector<unsigned char> frame = Frame();
        // Tell apart the colours in a patch of the surface in the middle of the view.
        std::vector<int> shades;
        for (int y = kSize.y / 2 - 20; y < kSize.y / 2 + 20; y += 2) {
            for (int x = kSize.x / 2 - 20; x < kSize.x / 2 + 20; x += 2) {
                const Pixel p = At(frame, x, y);
                shades.push_back(p.r / 24 * 100 + p.g / 24 * 10 + p.b / 24);
            }
        }
        std::sort(shades.begin(), shades.end());
        EXPECT_GE(std::unique(shades.begin(), shades.end()) - shades.begin(), 2) << "more than one colour";
        scene.Destroy(o);
        scene.FlushDestroyed();
    }
}

// The shadow map keeps the casters that stand still apart and puts back each frame only where
// the moving ones were: a moving caster leaves no shadow behind where it has been.
TEST_F(Rendering, AMovingCasterLeavesNoShadowWhereItHasBeen) {
    (void)Block("still", {2, 1, 3}, {1, 2, 1}, {0.8f, 0.8f, 0.8f, 1});
    GameObject& mover = Block("mover", {0, 0, 0}, {1, 3, 1}, {0.9f, 0.1f, 0.1f, 1});
    for (int frame = 0; frame < 3 * StillCasters::kSettleFrames; ++frame) {
        mover.transform().SetPosition({-3.0f + 0.3f * static_cast<float>(frame), 1.5f, -2});
        (void)Frame();
    }
    const std::vector<unsigned char> kept = Frame();
    Renderer fresh;  // draws every caster into its map, as on a first frame
    std::string error;
    ASSERT_TRUE(fresh.Init(&error)) << error;
    const std::vector<unsigned char> drawn = gl_->FrameBy(fresh, scene, kSize);
    EXPECT_EQ(Differing(kept, drawn), 0) << "pixels unlike a frame drawn from scratch";
}

// A frame drawn only where something changed over the kept picture must match the frame drawn
// whole: movers and their shadows, a colour change, an object switched off, one created, and a
// see-through box gliding in front of another.
TEST_F(Rendering, APictureDrawnOnlyWhereItChangedMatchesOneDrawnWhole) {
    (void)Block("still", {2, 1, 1}, {1, 2, 1}, {0.8f, 0.8f, 0.8f, 1});
    GameObject& mover = Block("mover", {0, 0, 0}, {0.3f, 1.5f, 0.3f}, {0.9f, 0.1f, 0.1f, 1});
    MeshRenderer& blinkerLook =
        *Block("blinker", {-2, 0.5f, 3}, glm::vec3(1), {0.1f, 0.1f, 0.9f, 1}).GetComponent<MeshRenderer>();
    GameObject& leaver = scene.CreateObject("leaver");
    leaver.transform().SetPosition({2, 0.5f, -3.5f});
    Look(leaver, "box", {0.9f, 0.9f, 0.1f, 1});  // the only one of its mesh: its list goes
    GameObject& ghost = Block("ghost", {0, 0, 0}, glm::vec3(1.5f), {0.2f, 0.9f, 0.9f, 0.5f});

    std::string error;
    const std::unique_ptr<Renderer> reference = OffscreenRendering::Whole(&error);
    ASSERT_TRUE(reference) << error;
    int drawnInParts = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const float t = static_cast<float>(frame);
        mover.transform().SetPosition({-3.0f + 0.3f * t, 0.75f, -1});
        if (frame >= 18 && frame < 21) ghost.transform().SetPosition({0.5f, 1.0f, -2.0f + 0.3f * t});
        if (frame == 3 || frame == 20)
            blinkerLook.materials[0].color =
                frame == 3 ? glm::vec4(0.9f, 0.4f, 0.1f, 1) : glm::vec4(0.1f, 0.1f, 0.9f, 1);
        if (frame == 14) leaver.SetActive(false);  // its shadow has settled into the still map
        if (frame == 17) {
            (void)Block("late", {1, 0.5f, 3}, glm::vec3(1), {0.6f, 0.3f, 0.8f, 1});
        }
        const std::vector<unsigned char> kept = Frame();
        drawnInParts += gl_->renderer->stats().repaint < 1.0 ? 1 : 0;
        const std::vector<unsigned char> drawn = gl_->FrameBy(*reference, scene, kSize);
        if (frame < 2) continue;  // each renderer's shadow map starts from its own last frame
        EXPECT_EQ(Differing(kept, drawn), 0) << "frame " << frame << ": pixels unlike the frame drawn whole";
    }
    EXPECT_GE(drawnInParts, 12) << "most frames keep most of the picture";
}

TEST_F(Rendering, TextDrawsInsideItsRect) {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    // With the reference resolution equal to the framebuffer, one canvas unit is one pixel.
    canvas.referenceResolution = glm::vec2(kSize);
    canvasObject.AddComponent<RectTransform>();
    GameObject& label = scene.CreateObject("Label", &canvasObject.transform());
    auto& rect = label.AddComponent<RectTransform>();
    rect.sizeDelta = {120, 40};  // pixels 20..140 across, 40..80 down
    // Taken while the label has no Text yet, so what differs in the second frame comes from the
    // text alone.
    const std::vector<unsigned char> before = Frame();
    Text& text = label.AddComponent<Text>();
    text.text = "8888";
    text.fontSize = 30;
    text.color = {1, 0, 1, 1};
    const std::vector<unsigned char> after = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const Pixel a = At(before, x, y), b = At(after, x, y);
            // Changes that add up to less than 40 over the three channels are ignored, so faint
            // edge pixels count neither as inside nor as outside.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40) continue;
            const bool in = x >= 20 && x < 140 && y >= 40 && y < 84;  // the drop shadow reaches 2 px lower
            (in ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 60) << "glyph pixels in the label's rect";
    EXPECT_EQ(outside, 0) << "none outside it";
}

// As found in the window: with smoothing off, from the second frame at rest on, the shadow map
// drawn ahead for the next frame was left bound, so the UI went into it and the window kept a
// picture without its UI (and a read-back of it was black).
TEST_F(Rendering, WithSharpEdgesEveryFrameDrawsTheSceneAndItsUi) {
    RenderOptions options;
    options.smoothEdges = false;
    scene.Provide<RenderOptions>(&options);
    GameObject& box = scene.CreateObject("box");
    Look(box, "cube", {0.9f, 0.1f, 0.1f, 1});
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>().referenceResolution = glm::vec2(kSize);
    canvasObject.AddComponent<RectTransform>();
    GameObject& label = scene.CreateObject("Label", &canvasObject.transform());
    label.AddComponent<RectTransform>().sizeDelta = {120, 40};
    Text& text = label.AddComponent<Text>();
    text.text = "8888";
    text.fontSize = 30;
    text.color = {1, 0, 1, 1};
    for (int frame = 0; frame < 4; ++frame) {
        const std::vector<unsigned char> pixels = Frame();
        int magenta = 0, ground = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                const Pixel p = At(pixels, x, y);
                magenta += p.r > 150 && p.b > 150 && p.g < 100 ? 1 : 0;
                ground += p.g > p.r + 20 && p.g > p.b ? 1 : 0;
            }
        }
        EXPECT_GT(magenta, 60) << "frame " << frame << ": the label";
        EXPECT_GT(ground, kSize.x * kSize.y / 10) << "frame " << frame << ": the scene";
    }
    scene.Provide<RenderOptions>(nullptr);
}

// A translucent tint fades a sprite as one piece over the scene, and the sprite's rim is
// smoothed: pixels there are partly the icon and partly what is under it.
TEST_F(Rendering, AnIconIsDrawnTintedOverTheSceneWithSmoothEdges) {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = glm::vec2(kSize);
    canvasObject.AddComponent<RectTransform>();
    const auto widget = [&](glm::vec2 size, glm::vec2 at) -> Image& {
        GameObject& o = scene.CreateObject("Picture", &canvasObject.transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        rect.anchoredPosition = at;
        return o.AddComponent<Image>();
    };
    const std::vector<unsigned char> before = Frame();
    Image& disc = widget({80, 80}, {-20, 0});  // pixels 20..100 across, 20..100 down
    disc.sprite.iconId = IconId(UiIcon::Circle);
    disc.color = {1, 0, 0, 0.5f};
    widget({20, 20}, {60, 0}).color = {0, 0, 1, 1};  // a plain rect, 130..150 across, 50..70 down
    const std::vector<unsigned char> after = Frame();

    const Pixel under = At(before, 60, 60), middle = At(after, 60, 60);
    EXPECT_NEAR(middle.r, (255 + under.r) / 2, 4) << "half the tint over the scene";
    EXPECT_NEAR(middle.g, under.g / 2, 4);
    const Pixel rect = At(after, 140, 60);
    EXPECT_EQ(rect.r + rect.g, 0);
    EXPECT_GE(rect.b, 254);
    const Pixel corner = At(after, 22, 22), cornerBefore = At(before, 22, 22);
    EXPECT_EQ(corner.r, cornerBefore.r) << "outside the disc in its rect";
    int rim = 0;
    for (int y = 20; y < 100; ++y) {
        for (int x = 20; x < 100; ++x) {
            const int change = At(after, x, y).r - At(before, x, y).r;
            const int full = (255 - At(before, x, y).r) / 2;
            if (full > 40 && change > full / 5 && change < full * 4 / 5) ++rim;
        }
    }
    EXPECT_GT(rim, 40) << "partly covered pixels round the disc";
}

}  // namespace
