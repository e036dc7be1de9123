/*
 * Builds small widget trees in a scene and checks the vertices UiBuilder makes of them, without
 * drawing anything. The fixture gives the scene a screen and a canvas of the same size, so one
 * canvas unit is one pixel and the expected numbers can be worked out by hand. A test adds
 * widgets, builds, and then picks out what it wants by colour, by vertex count or by position in
 * the list, which follows drawing order. Most checks use a fresh builder for each build; those
 * about state held between frames keep one builder and change the widgets under it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "presentation/UiStyle.h"
#include "render/BakedIcons.h"
#include "render/UiBuilder.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Starts inside out, so the first vertex sets both corners. An empty list leaves min at 1e9 and
// max at -1e9, which is why tests that may get no vertices check for that before they measure.
struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
};

Bounds Of(const std::vector<UiVertex>& vertices) {
    Bounds b;
    for (const UiVertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

// The tests' common ground: a 1000 x 500 screen with an empty canvas of the same reference size,
// its middle at pixel (500, 250). Pixels count down from the top, while anchoredPosition counts
// up, so a widget at {0, 100} has its middle at pixel y 150.
struct UiBuilding : ::testing::Test {
    Scene scene;
    UiRoot root;
    FontAtlas font;
    const IconAtlas& icons = BakedIcons();
    Canvas* canvas = nullptr;

    void SetUp() override {
        // Text can't be measured without a real font, so every test of this fixture is skipped
        // where the file is absent, those that draw only pictures included.
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no DejaVu font at " << kFont;
        std::string error;
        ASSERT_TRUE(font.Load(kFont, &error)) << error;
        root.screenSize = {1000.0f, 500.0f};
        scene.Provide<UiRoot>(&root);
        GameObject& o = scene.CreateObject("Canvas");
        canvas = &o.AddComponent<Canvas>();
        canvas->referenceResolution = {1000.0f, 500.0f};
        o.AddComponent<RectTransform>();
    }

    // Makes a widget whose offset `at` is taken from the middle of its parent. A size of {200,
    // 200} straight under the canvas covers 400..600 across and 150..350 down.
    GameObject& Widget(Transform& parent, glm::vec2 size, glm::vec2 at = glm::vec2(0.0f)) {
        GameObject& o = scene.CreateObject("widget", &parent);
        auto& r = o.AddComponent<RectTransform>();
        r.sizeDelta = size;
        r.anchoredPosition = at;
        return o;
    }

    // Makes a new builder for each call, so nothing from an earlier build can reach the result.
    // The vertices are returned by value because the builder ends with the call.
    std::vector<UiVertex> Build(glm::vec2 framebuffer = {1000.0f, 500.0f}) {
        UiBuilder builder(font, icons);
        builder.Build(scene, framebuffer);
        return builder.vertices();
    }
};

// The three alphas multiply: 0.5 from the outer group, 0.5 from the inner one and 0.8 from the
// picture give 0.2. The outer group has no picture of its own, so the six vertices left are the
// inner one's two triangles.
TEST_F(UiBuilding, GroupAlphasMultiplyDownAndHiddenWidgetsDrawNothing) {
    GameObject& outer = Widget(canvas->transform(), {400, 400});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Widget(outer.transform(), {200, 200});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.AddComponent<Image>().color = {1, 1, 1, 0.8f};
    // The two ways to hide a widget: here the picture alone is disabled, below the whole object is
    // made inactive. Either one drawing would raise the vertex count above six.
    Widget(canvas->transform(), {50, 50}).AddComponent<Image>().SetEnabled(false);
    GameObject& off = Widget(canvas->transform(), {50, 50});
    off.AddComponent<Image>();
    off.SetActive(false);

    const std::vector<UiVertex> vertices = Build();
    ASSERT_EQ(vertices.size(), 6u) << "one plain rect";
    for (const UiVertex& v : vertices) EXPECT_FLOAT_EQ(v.color.a, 0.2f);
    const Bounds b = Of(vertices);
    EXPECT_EQ(b.min, glm::vec2(400.0f, 150.0f));
    EXPECT_EQ(b.max, glm::vec2(600.0f, 350.0f));
}

TEST_F(UiBuilding, TextSitsInsideItsRectAsAlignedAndScalesWithTheScreen) {
    GameObject& box = Widget(canvas->transform(), {600, 100});
    Text& label = box.AddComponent<Text>();
    label.text = "Delivered";
    label.fontSize = 40.0f;
    label.color = UiStyle::kTextDark;  // dark: no drop shadow to measure around
    // The box is 600 wide about pixel 500, so it spans 200..800, and 200..300 down. The glyphs
    // don't start exactly on the edge, hence the slack of 6 pixels in the checks.
    const float rectLeft = 200.0f, rectRight = 800.0f;

    label.alignment = UiAlign::Left;
    const Bounds left = Of(Build());
    label.alignment = UiAlign::Right;
    const Bounds right = Of(Build());
    label.alignment = UiAlign::Center;
    const Bounds centre = Of(Build());
    EXPECT_NEAR(left.min.x, rectLeft, 6.0f);
    EXPECT_NEAR(right.max.x, rectRight, 6.0f);
    EXPECT_NEAR((centre.min.x + centre.max.x) * 0.5f, 500.0f, 6.0f);
    EXPECT_GE(centre.min.y, 200.0f);
    EXPECT_LE(centre.max.y, 300.0f);
    const float height = centre.max.y - centre.min.y;
    EXPECT_GT(height, 20.0f);

    // Twice the pixels for the same canvas: everything, glyphs included, is twice as big.
    root.screenSize = {2000.0f, 1000.0f};
    // The root's screen size and the framebuffer are doubled together, while the canvas keeps its
    // reference size, so its scale becomes 2.
    const Bounds doubled = Of(Build({2000.0f, 1000.0f}));
    EXPECT_NEAR(doubled.max.y - doubled.min.y, 2.0f * height, 3.0f);
}

TEST_F(UiBuilding, LongTextWrapsAtSpacesWithinItsWidth) {
    Text& label = Widget(canvas->transform(), {300, 300}).AddComponent<Text>();
    label.text = "Buy a scooter to carry more boxes faster";
    label.fontSize = 40.0f;
    label.color = UiStyle::kTextDark;
    // The rect spans 350..650, being 300 wide about pixel 500. The text is far too long for that
    // at size 40, so it has to go down over several lines to stay inside.
    const Bounds b = Of(Build());
    EXPECT_GE(b.min.x, 350.0f - 1.0f);
    EXPECT_LE(b.max.x, 650.0f + 1.0f);
    EXPECT_GT(b.max.y - b.min.y, 80.0f) << "more than one line";
}

// A builder that keeps wraps and shapes between frames must draw what a fresh one draws after
// each change a label or a picture can go through in play.
TEST_F(UiBuilding, AKeptBuilderDrawsWhatAFreshOneDrawsAfterEachChange) {
    GameObject& o = Widget(canvas->transform(), {300, 200});
    Text& label = o.AddComponent<Text>();
    label.text = "Buy a scooter to carry more boxes faster";
    label.fontSize = 40.0f;
    Image& picture = Widget(canvas->transform(), {120, 120}, {-300, 0}).AddComponent<Image>();
    picture.sprite.iconId = 8;
    auto& rect = *o.GetComponent<RectTransform>();
    // The changes add up: each is made on top of those before it, so the order is part of the
    // test. The first changes nothing and fills the kept builder, which gives the later ones
    // something out of date to trip over.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a shorter text", [&] { label.text = "Buy"; }},
        {"a longer text", [&] { label.text = "Buy a van to carry\nten boxes at once"; }},
        {"a narrower rect",
         [&] {
             rect.sizeDelta = {140, 200};
         }},
        {"a larger font", [&] { label.fontSize = 64.0f; }},
        {"a resized picture",
         [&] {
             picture.gameObject().GetComponent<RectTransform>()->sizeDelta = {90, 60};
         }},
        {"a moved picture",
         [&] {
             picture.gameObject().GetComponent<RectTransform>()->anchoredPosition = {200, 100};
         }},
        {"a label hidden", [&] { label.gameObject().SetActive(false); }},
        {"the label shown", [&] { label.gameObject().SetActive(true); }},
    };
    UiBuilder kept(font, icons);
    for (const auto& [what, change] : changes) {
        change();
        // Built twice, so that the second build runs on what the first one stored after the
        // change, not only on what was stored before it.
        for (int frame = 0; frame < 2; ++frame) kept.Build(scene, {1000.0f, 500.0f});
        const std::vector<UiVertex> fresh = Build();
        // The sizes have to agree first, as the loop below uses the fresh list's indices on the
        // kept one.
        ASSERT_EQ(kept.vertices().size(), fresh.size()) << what;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            ASSERT_NEAR(kept.vertices()[i].position.x, fresh[i].position.x, 1e-3f) << what;
            ASSERT_NEAR(kept.vertices()[i].position.y, fresh[i].position.y, 1e-3f) << what;
            ASSERT_EQ(kept.vertices()[i].uv, fresh[i].uv) << what;
        }
    }
}

TEST_F(UiBuilding, AnOutlinedLabelDrawsItsOutlineAllRoundAndUnderTheGlyphs) {
    Text& label = Widget(canvas->transform(), {600, 100}).AddComponent<Text>();
    label.text = "+10$";
    label.fontSize = 50.0f;
    label.color = UiStyle::kCash;
    label.outlineColor = {0, 0, 0, 1};
    // The outline's own alpha is 1, so with the label at 0.5 its vertices should come out at 1 x
    // 0.5 = 0.5.
    label.color.a = 0.5f;  // a fading label fades its outline with it
    const std::vector<UiVertex> outlined = Build();

    // Every glyph stamped in the outline colour first, then once in its own colour on top.
    const auto firstGlyph = std::find_if(outlined.begin(), outlined.end(),
                                         [&](const UiVertex& v) { return v.color == label.color; });
    ASSERT_NE(firstGlyph, outlined.end());
    // Everything from the first glyph vertex to the end is taken as glyphs. An outline vertex
    // drawn later would land in this part and fail the colour check below.
    const std::vector<UiVertex> glyphVertices(firstGlyph, outlined.end());
    const size_t outline = outlined.size() - glyphVertices.size();
    // The outline is made of several shifted copies of the glyphs, so it has more vertices than
    // the single copy on top.
    ASSERT_GT(outline, glyphVertices.size());
    for (size_t i = 0; i < outline; ++i) {
        ASSERT_EQ(outlined[i].color, glm::vec4(0, 0, 0, 0.5f)) << "vertex " << i;
    }
    for (const UiVertex& v : glyphVertices) ASSERT_EQ(v.color, label.color) << "no outline over the glyphs";
    const Bounds glyphs = Of(glyphVertices);
    // Beyond the glyphs on every side, by about the outline's width.
    const Bounds around =
        Of(std::vector<UiVertex>(outlined.begin(), outlined.begin() + static_cast<long>(outline)));
    // outlineWidth is a share of the font size, here 50, so the product is in pixels at this
    // canvas scale of 1.
    const float width = 50.0f * label.outlineWidth;
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_NEAR(glyphs.min[axis] - around.min[axis], width, 1.0f) << "axis " << axis;
        EXPECT_NEAR(around.max[axis] - glyphs.max[axis], width, 1.0f) << "axis " << axis;
    }
}

TEST_F(UiBuilding, ARectMaskCutsWhatIsBelowItToItsRect) {
    // A 400 x 200 mask in the middle (300..700, 150..350 in pixels).
    GameObject& area = Widget(canvas->transform(), {400, 200});
    area.AddComponent<RectMask>();
    area.AddComponent<Image>().color = {0, 0, 1, 1};                      // its own picture is not cut
    // Its middle is at pixel (700, 150), so uncut it would cover 600..800 across and 50..250 down.
    // What it shares with the mask is 600..700 by 150..250, the numbers expected below.
    GameObject& half = Widget(area.transform(), {200, 200}, {200, 100});  // sticks out right and up
    half.AddComponent<Image>().color = {1, 0, 0, 1};
    Widget(area.transform(), {100, 100}, {0, 400}).AddComponent<Image>().color = {0, 1, 0, 1};  // above it
    // A grandchild of the mask, so this also checks that the cut reaches further down than direct
    // children. Its rect spans 600..800, and the text runs across the mask's edge at 700.
    Text& label = Widget(half.transform(), {200, 100}).AddComponent<Text>();
    label.text = "Not enough coins!";
    label.color = UiStyle::kTextDark;

    const std::vector<UiVertex> vertices = Build();
    std::vector<UiVertex> red, green, text;
    for (const UiVertex& v : vertices) {
        if (v.color == glm::vec4(1, 0, 0, 1)) red.push_back(v);
        if (v.color == glm::vec4(0, 1, 0, 1)) green.push_back(v);
        if (v.color == UiStyle::kTextDark) text.push_back(v);
    }
    // A cut can leave shapes other than quads, so the count need only be whole triangles, not a
    // multiple of six.
    EXPECT_EQ(vertices.size() % 3, 0u);
    EXPECT_TRUE(green.empty()) << "wholly outside the mask";
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(Of(red).min, glm::vec2(600.0f, 150.0f)) << "cut at the top edge";
    EXPECT_EQ(Of(red).max, glm::vec2(700.0f, 250.0f)) << "cut at the mask's right edge";
    ASSERT_FALSE(text.empty());
    EXPECT_LE(Of(text).max.x, 700.0f + 1e-3f);
    EXPECT_GT(Of(text).max.x, 690.0f) << "the label runs on past the edge, so it is cut there";
}

// The texel under pixel `p` of a quad drawn from `quad` (its first four corners: min, then
// clockwise), read off the quad as the rasteriser would interpolate it.
glm::vec2 TexelUnder(const std::vector<UiVertex>& quad, glm::vec2 p) {
    // The share of the way across the quad on each axis, from 0 at corner 0 to 1 at corner 2,
    // which is opposite it. A pixel halfway across gets the texel halfway between their uvs. This
    // holds for an upright quad with some width and height.
    const glm::vec2 f = (p - quad[0].position) / (quad[2].position - quad[0].position);
    return quad[0].uv + f * (quad[2].uv - quad[0].uv);
}

TEST_F(UiBuilding, AnIconIsOneTintedQuadOverItsSpriteInTheCentredSquare) {
    Image& picture = Widget(canvas->transform(), {300, 100}).AddComponent<Image>();  // x 350..650
    picture.sprite.iconId = IconId(UiIcon::Burger);
    picture.color = {1.0f, 0.5f, 0.5f, 0.5f};
    const std::vector<UiVertex> vertices = Build();
    ASSERT_EQ(vertices.size(), 6u);
    // The bucket goes by the square's side of 100, not by the rect's width of 300.
    const IconAtlas::Sprite& sprite = *icons.Find(IconId(UiIcon::Burger), IconAtlas::BucketFor(100.0f));
    const Bounds placed = Of(vertices);
    EXPECT_NEAR(placed.min.x, 450.0f + sprite.from.x * 100.0f, 1e-3f) << "the square, not the rect";
    EXPECT_NEAR(placed.max.x, 450.0f + sprite.to.x * 100.0f, 1e-3f);
    EXPECT_NEAR(placed.min.y, 200.0f + sprite.from.y * 100.0f, 1e-3f);
    for (const UiVertex& v : vertices) {
        EXPECT_EQ(v.color, picture.color) << "the tint is the quad's colour";
        EXPECT_GE(v.uv.x, static_cast<float>(sprite.at.x));
        EXPECT_LE(v.uv.x, static_cast<float>(sprite.at.x + sprite.size.x));
        EXPECT_GE(v.uv.y, static_cast<float>(sprite.at.y));
        EXPECT_LE(v.uv.y, static_cast<float>(sprite.at.y + sprite.size.y));
    }
    const Bounds uv = [&] {
        Bounds b;
        for (const UiVertex& v : vertices) b.min = glm::min(b.min, v.uv), b.max = glm::max(b.max, v.uv);
        return b;
    }();
    // The checks above only keep the uvs within the sprite; this one makes sure they reach its
    // edges, so no part of the picture is left out.
    EXPECT_EQ(uv.max - uv.min, glm::vec2(sprite.size)) << "the whole sprite";
}

// A button growing in a tween: a new size every frame, each drawn from its own bucket.
TEST_F(UiBuilding, AnIconOfASizeThatChangesEveryFrameIsAQuadFromThatSizesBucket) {
    Image& picture = Widget(canvas->transform(), {10, 10}).AddComponent<Image>();
    picture.sprite.iconId = IconId(UiIcon::Star);
    auto& rect = *picture.gameObject().GetComponent<RectTransform>();
    // One builder for all the sizes, so a quad kept from the size before would show up as a wrong
    // uv or width.
    UiBuilder kept(font, icons);
    // Grows by 7% a frame, 10, 10.7, 11.449 and so on, through 51 sizes up to about 294.6.
    for (float side = 10.0f; side < 300.0f; side *= 1.07f) {
        // The height is always half as much again as the width, so the width is the shorter side
        // and sets both the square and the bucket.
        rect.sizeDelta = {side, side * 1.5f};
        kept.Build(scene, {1000.0f, 500.0f});
        const std::vector<UiVertex>& vertices = kept.vertices();
        ASSERT_EQ(vertices.size(), 6u) << side;
        const IconAtlas::Sprite& sprite = *icons.Find(IconId(UiIcon::Star), IconAtlas::BucketFor(side));
        EXPECT_EQ(vertices[2].uv - vertices[0].uv, glm::vec2(sprite.size)) << side;
        EXPECT_NEAR(vertices[2].position.x - vertices[0].position.x, side * (sprite.to.x - sprite.from.x),
                    1e-3f);
    }
}

// Filling may take away part of an icon but must not squeeze or shift what stays. Each vertex of
// the cut shape is therefore compared with the texel the whole quad has at the same pixel, and the
// area left is compared with the fill amount.
TEST_F(UiBuilding, AFillCutsAnIconsQuadAndKeepsItsTexelsUnderTheSamePixels) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        float amount;
        glm::vec2 shown;  // a pixel the fill keeps
    };
    const Case cases[] = {
        {"a bar from the left", FillMethod::Horizontal, FillOrigin::Left, 0.4f, {470.0f, 250.0f}},
        {"a clock from the top", FillMethod::Radial360, FillOrigin::Top, 0.3f, {530.0f, 230.0f}},
    };
    Image& picture = Widget(canvas->transform(), {100, 100}).AddComponent<Image>();  // 450..550, 200..300
    picture.sprite.iconId = IconId(UiIcon::Tip);
    picture.color = {1, 1, 1, 1};
    // Taken before any fill is set, as the full quad that both cases are measured against.
    const std::vector<UiVertex> whole = Build();
    ASSERT_EQ(whole.size(), 6u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        picture.fillMethod = c.method;
        picture.fillOrigin = c.origin;
        picture.SetFillAmount(c.amount);
        const std::vector<UiVertex> cut = Build();
        ASSERT_FALSE(cut.empty());
        ASSERT_EQ(cut.size() % 3, 0u);
        float area = 0.0f;
        for (std::size_t i = 0; i < cut.size(); i += 3) {
            // The size of the area is summed whichever way round a triangle is wound. Triangles
            // that overlapped would count twice and push the sum above the fill amount.
            area += std::abs(UiTriangle{cut[i].position, cut[i + 1].position, cut[i + 2].position}.Area());
            for (std::size_t k = i; k < i + 3; ++k)
                EXPECT_LT(glm::distance(cut[k].uv, TexelUnder(whole, cut[k].position)), 1e-2f);
        }
        const glm::vec2 size = whole[2].position - whole[0].position;
        EXPECT_NEAR(area / (size.x * size.y), c.amount, 0.02f);
        EXPECT_LE(Of(cut).min.x, c.shown.x);
        EXPECT_GE(Of(cut).max.x, c.shown.x);
    }
}

// A panel is stretched in nine slices so that its corners stay square, one case being wide and one
// tall. The radius is 0.22 of the shorter side: 22 pixels for 400 x 100 and 13.2 for 60 x 300. If
// the builder's share changes, the 0.22 in both checks below has to change with it.
TEST_F(UiBuilding, APanelFillsItsRectWithCornersOfItsRadiusWhatEverItsShape) {
    const glm::vec2 sizes[] = {{400, 100}, {60, 300}};
    for (const glm::vec2 size : sizes)
        Widget(canvas->transform(), size).AddComponent<Image>().sprite.iconId = IconId(UiIcon::Panel);
    const std::vector<UiVertex> vertices = Build();
    ASSERT_EQ(vertices.size(), 2u * 9u * 6u) << "nine slices each";
    for (std::size_t p = 0; p < 2; ++p) {
        const glm::vec2 size = sizes[p];
        // The panels come out in the order they were made, 9 slices of 6 vertices each, so the
        // first has vertices 0 to 53 and the second 54 to 107.
        const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(p * 54);
        const Bounds b = Of(std::vector<UiVertex>(first, first + 54));
        EXPECT_EQ(b.max - b.min, size) << "the whole rect";
        // The top-left slice is a square of the corner's radius over the sprite's corner.
        const float radius = 0.22f * std::min(size.x, size.y);
        const std::vector<UiVertex> corner(first, first + 6);
        EXPECT_NEAR(Of(corner).max.x - Of(corner).min.x, radius, 1e-3f);
        EXPECT_NEAR(Of(corner).max.y - Of(corner).min.y, radius, 1e-3f);
        const IconAtlas::Sprite& sprite =
            *icons.Find(IconId(UiIcon::Panel), IconAtlas::BucketFor(std::min(size.x, size.y)));
        EXPECT_EQ(corner[0].uv, glm::vec2(sprite.at));
        // The slice takes the same 0.22 share of the sprite as it does of the panel's shorter
        // side, so the rounded corner fills it without being stretched.
        EXPECT_NEAR(corner[2].uv.x - corner[0].uv.x, 0.22f * static_cast<float>(sprite.size.x), 1e-3f);
    }
}

TEST_F(UiBuilding, WorldSpaceCanvasesAppearOverTheirTargetAndNotBehindTheCamera) {
    // A camera at the origin looking down -z in clip terms: points with negative z are in front.
    root.worldToClip = glm::mat4(1.0f);
    root.worldToClip[2][3] = -1.0f;  // w = -z
    GameObject& target = scene.CreateObject("customer");
    target.transform().SetPosition({0.0f, 0.0f, -2.0f});
    GameObject& bubble = scene.CreateObject("Bubble");
    Canvas& world = bubble.AddComponent<Canvas>();
    world.mode = CanvasMode::WorldSpace;
    world.referenceResolution = {1000.0f, 500.0f};
    world.worldTarget = target.transform();
    world.worldSize = {100.0f, 100.0f};
    world.worldPivot = {0.5f, 0.5f};
    bubble.AddComponent<RectTransform>();
    Widget(bubble.transform(), {100, 100}).AddComponent<Image>();

    // The target is at x = 0 and y = 0, which stays 0 after the division by w and so falls on the
    // middle of the screen, (500, 250). The pivot of one half centres the bubble on that point.
    const Bounds b = Of(Build());
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, 500.0f, 0.5f);
    EXPECT_NEAR((b.min.y + b.max.y) * 0.5f, 250.0f, 0.5f);
    // Here w comes out as 1 - 2 = -1. Dividing by it would still give the middle of the screen, so
    // the sign of w has to be checked before the bubble is placed. The fixture's own canvas is
    // empty, so no vertices at all are expected.
    target.transform().SetPosition({0.0f, 0.0f, 2.0f});
    EXPECT_TRUE(Build().empty());
}

}  // namespace
