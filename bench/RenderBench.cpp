// Cost of drawing a frame at 1280 x 720 into an offscreen framebuffer (Mesa's software
// rasteriser on a machine without a GPU): BM_RenderFrame draws a made-up city with every kind of
// thing the renderer knows (all vehicles side by side, a see-through building, a busy HUD);
// BM_RenderCity plays the game's own city from assets/ (every district open, the tutorial done,
// the game screen showing) and draws each frame it plays, counting heap allocations of the
// frame and its drawing as BM_CityFrame does (`allocs_per_frame`, `steady_allocs_per_frame`).
// Counters: GL draw calls, scene instances, the CPU time of Render, frames per second; with
// `passes:1` each pass is waited for and timed (`shadow_ms`, `scene_ms`, `edge_ms`, `ui_ms`),
// which costs the overlap between them. BM_RenderCityEdges draws the same frames with the
// scene's edges left sharp, smoothed by the filter, or multisampled 4 times instead.
// COURIER_RENDER_BENCH_PNG=folder keeps the first measured frame of each as a PNG there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "app/GameRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "presentation/UiStyle.h"
#include "render/OffscreenContext.h"
#include "render/PngWriter.h"
#include "render/Renderer.h"
#include "world/GameSceneBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 30.0f;  // game time for every block to reach its cap
constexpr int kAllDistricts = 5;         // UnlockCityCount with the last district bought
constexpr int kTutorialDone = 5;         // ShowCustomerTutorial after the fifth guided customer

// Indexed by food number. The code below picks foods as 1 + n % 7, which gives 1 to 7, so the
// white entry 0 only lets the numbers be used without a shift.
constexpr std::array<glm::vec4, 8> kFoodColors{{{1, 1, 1, 1},
                                                {0.85f, 0.3f, 0.2f, 1},
                                                {0.95f, 0.55f, 0.7f, 1},
                                                {0.5f, 0.32f, 0.2f, 1},
                                                {0.95f, 0.75f, 0.2f, 1},
                                                {0.9f, 0.55f, 0.15f, 1},
                                                {0.9f, 0.25f, 0.25f, 1},
                                                {0.95f, 0.85f, 0.45f, 1}}};

// Creates one drawn object, with `mesh` serving as object name, mesh name and material name.
// Position, scale and yaw (in degrees, about the y axis) are local to `parent`, so children added
// to the result move, turn and scale with it.
GameObject& Thing(Scene& scene, Transform* parent, const std::string& mesh, glm::vec3 at,
                  glm::vec4 color = glm::vec4(1.0f), glm::vec3 scale = glm::vec3(1.0f), float yaw = 0.0f,
                  bool withMaterial = true) {
    GameObject& o = scene.CreateObject(mesh, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    // Without a material the list stays empty and `color` has no effect. The courier and the
    // parked rides are made that way.
    if (withMaterial) r.materials = {Material{mesh, color, false}};
    return o;
}

// Makes one UI element pinned to a single point of its parent: both anchors are equal, and `at` is
// the offset from that point.
RectTransform& Widget(Scene& scene, Transform& parent, glm::vec2 size, glm::vec2 at,
                      glm::vec2 anchor = glm::vec2(0.5f)) {
    GameObject& o = scene.CreateObject("widget", &parent);
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.sizeDelta = size;
    r.anchoredPosition = at;
    return r;
}

// `icon` is either a food number passed as it stands, as Bubble and Hud do with 1 to 7, or the
// IconId of a UiIcon. The plain bars leave it at 0.
Image& Picture(Scene& scene, Transform& parent, glm::vec2 size, glm::vec2 at, glm::vec4 color, int icon = 0,
               glm::vec2 anchor = glm::vec2(0.5f)) {
    auto& img = Widget(scene, parent, size, at, anchor).gameObject().AddComponent<Image>();
    img.color = color;
    img.sprite.iconId = icon;
    return img;
}

Text& Label(Scene& scene, Transform& parent, glm::vec2 size, glm::vec2 at, const std::string& s, float font,
            glm::vec4 color = UiStyle::kText, UiAlign align = UiAlign::Center,
            glm::vec2 anchor = glm::vec2(0.5f)) {
    auto& t = Widget(scene, parent, size, at, anchor).gameObject().AddComponent<Text>();
    t.text = s;
    t.fontSize = font;
    t.color = color;
    t.alignment = align;
    return t;
}

// Adds an order bubble with a food picture, a quantity and a round timer. Its canvas is a root
// object, not a child of `target`: worldTarget alone ties the two together, so `target` has to
// exist before this is called.
void Bubble(Scene& scene, Transform& target, int food, int quantity) {
    GameObject& o = scene.CreateObject("Bubble");
    auto& c = o.AddComponent<Canvas>();
    c.mode = CanvasMode::WorldSpace;
    c.worldTarget = target;
    c.worldOffset = {0, 2.6f, 0};
    c.worldSize = {320, 220};
    o.AddComponent<RectTransform>();
    Image& back =
        Picture(scene, o.transform(), {150, 110}, {0, 40}, UiStyle::kPanelLight, IconId(UiIcon::Panel));
    Picture(scene, back.transform(), {80, 80}, {-30, 0}, glm::vec4(1), food);
    Label(scene, back.transform(), {60, 60}, {38, 0}, std::to_string(quantity), 46, UiStyle::kTextDark);
    Image& timer = Picture(scene, o.transform(), {56, 56}, {112, 40}, UiStyle::kTip, IconId(UiIcon::Circle));
    timer.fillMethod = FillMethod::Radial360;
    timer.fillOrigin = FillOrigin::Top;
    // 0.65 of a full turn is 234 degrees, so the timer is drawn as a partly filled circle.
    timer.SetFillAmount(0.65f);
}

// Builds one city block around `origin`. Nearly everything hangs under the block's root and is
// placed in block coordinates; the order bubbles and the player are root objects. `courier` is
// written only when index is 0, and the other calls leave it as it was.
void District(Scene& scene, glm::vec3 origin, int index, Transform*& courier) {
    GameObject& root = scene.CreateObject("Block_" + std::to_string(index));
    root.transform().SetPosition(origin);
    Transform* r = &root.transform();
    Thing(scene, r, "road", {0, 0.01f, 0}, {0.3f, 0.31f, 0.34f, 1}, {60, 0.02f, 8});
    // The second road lies 0.002 higher than the first, so their tops do not share a plane where
    // they cross.
    Thing(scene, r, "road", {0, 0.012f, 0}, {0.3f, 0.31f, 0.34f, 1}, {8, 0.02f, 60});
    const std::array<glm::vec4, 4> walls{
        {{0.92f, 0.8f, 0.62f, 1}, {0.72f, 0.82f, 0.9f, 1}, {0.9f, 0.66f, 0.58f, 1}, {0.8f, 0.86f, 0.7f, 1}}};
    for (int q = 0; q < 4; ++q) {
        // The two bits of q choose the quadrant: bit 0 the sign of x, bit 1 the sign of z. For
        // example, q = 2 gives sx = -1 and sz = 1.
        const float sx = (q & 1) ? 1.0f : -1.0f, sz = (q & 2) ? 1.0f : -1.0f;
        for (int b = 0; b < 3; ++b) {
            // Heights are 6, 9, 12 or 15. With index 1, q = 2 and b = 1 the sum is 8, 8 % 4 is 0
            // and the height is 6. The centre is then set at h / 2, so that a taller building
            // still starts at the ground.
            const float h = 6.0f + static_cast<float>((q * 3 + b + index) % 4) * 3.0f;
            Thing(scene, r, "building", {sx * (10.0f + 7.0f * static_cast<float>(b)), h * 0.5f, sz * 22.0f},
                  walls[static_cast<std::size_t>((b + q + index) % 4)], {6, h, 9});
        }
        Thing(scene, r, "tree", {sx * 7.0f, 1.5f, sz * 7.0f}, {0.28f, 0.62f, 0.28f, 1}, {1.2f, 3.0f, 1.2f});
        Thing(scene, r, "tree", {sx * 22.0f, 1.5f, sz * 7.5f}, {0.3f, 0.58f, 0.25f, 1}, {1.2f, 3.0f, 1.2f});
    }
    for (int k = 0; k < 2; ++k) {
        // The two restaurants of a block get neighbouring food numbers that wrap after 7: in block
        // 3, k = 0 gives 1 + 6 % 7 = 7 and k = 1 gives 1 + 7 % 7 = 1. Over the six blocks each of
        // the seven foods turns up.
        const int food = 1 + (index * 2 + k) % 7;
        const glm::vec3 at(k == 0 ? -14.0f : 14.0f, 0, -11.0f);
        Thing(scene, r, "restaurant", at + glm::vec3(0, 2.0f, -2.5f),
              kFoodColors[static_cast<std::size_t>(food)], {7, 4, 5});
        Thing(scene, r, "pickup-area", at + glm::vec3(0, 0.02f, 2.0f), {1, 1, 1, 0.35f}, {3, 0.03f, 3});
    }
    for (int k = 0; k < 6; ++k) {
        // Six customers in a row of seven possible foods, so no two in a block want the same one.
        // They stand 8 apart from x = -20 to 20, alternating between z = 9 and z = 11.
        const int food = 1 + (index + k) % 7;
        const glm::vec3 at(-20.0f + 8.0f * static_cast<float>(k), 0, 9.0f + 2.0f * static_cast<float>(k % 2));
        // The customer object itself draws nothing. Its body, circle and effects are children, so
        // they share its place and its quarter turn, and the bubble can follow the same transform.
        GameObject& c = scene.CreateObject("Customer", r);
        c.transform().SetLocalPosition(at);
        c.transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        Thing(scene, &c.transform(), "customer", {0, 0, 0}, {0.85f, 0.7f, 0.55f, 1});
        Thing(scene, &c.transform(), "circle", {0, 0.02f, 0}, kFoodColors[static_cast<std::size_t>(food)]);
        // Sparkles go to customers 0 and 3 and the happy emote to customer 4, so a block shows
        // plain and decorated customers side by side.
        if (k % 3 == 0)
            Thing(scene, &c.transform(), "sparkles", {0, 1, 0}, kFoodColors[static_cast<std::size_t>(food)]);
        if (k == 4) Thing(scene, &c.transform(), "emote-happy", {0, 3.2f, 0}, {1, 0.85f, 0.2f, 1});
        Bubble(scene, c.transform(), food, 1 + k % 3);
    }
    for (int k = 0; k < 2; ++k) {
        // The cars stand on opposite sides of the road's middle line, at z = -1.8 and 1.8, and
        // face opposite ways along x.
        GameObject& car = Thing(scene, r, "car", {k == 0 ? -12.0f : 18.0f, 0, k == 0 ? -1.8f : 1.8f},
                                k == 0 ? glm::vec4(0.2f, 0.45f, 0.9f, 1) : glm::vec4(0.9f, 0.9f, 0.92f, 1),
                                glm::vec3(1), k == 0 ? 90.0f : -90.0f);
        // The wheels use the car's local axes: its yaw of 90 or -90 degrees turns their z offsets
        // of 0.9 into offsets along the road. The car's scale is 1, so they keep their own size.
        for (const float z : {0.9f, -0.9f})
            Thing(scene, &car.transform(), "wheel", {0, 0.35f, z}, {0.1f, 0.1f, 0.1f, 1});
    }
    for (int k = 0; k < 3; ++k) {
        GameObject& p =
            Thing(scene, r, "pedestrian", {-2.0f - 3.0f * static_cast<float>(k), 0, -5.0f},
                  {0.3f + 0.2f * static_cast<float>(k), 0.5f, 0.8f - 0.2f * static_cast<float>(k), 1});
        (void)p;
    }
    Thing(scene, r, "bicycle", {5.0f, 0, -6.0f}, {0.95f, 0.75f, 0.1f, 1}, glm::vec3(1), 30.0f);
    GameObject& staff = scene.CreateObject("Staff", r);
    staff.transform().SetLocalPosition({3.0f, 0, 5.0f});
    Thing(scene, &staff.transform(), "staff", {0, 0, 0}, {0.2f, 0.45f, 0.85f, 1});
    Thing(scene, &staff.transform(), "bag", {0, 1.2f, -0.35f}, {0.9f, 0.35f, 0.1f, 1});
    // Blocks are 60 apart, so x = -30 is the edge of this block on the side of smaller x. The
    // first block, where the courier stands, gets neither barrier nor pad.
    if (index > 0) {
        Thing(scene, r, "barrier", {-30.0f, 0.6f, 0}, {0.85f, 0.25f, 0.2f, 1}, {0.6f, 1.2f, 10});
        Thing(scene, r, "pad", {-26.0f, 0.0f, 0}, {0.95f, 0.8f, 0.2f, 1});
    }
    if (index == 0) {
        // The player has no parent, so its place is given in world coordinates with `origin` added
        // by hand, unlike the things under the block's root.
        GameObject& player = scene.CreateObject("Player");
        player.transform().SetPosition(origin + glm::vec3(-3.0f, 0, 3.0f));
        GameObject& body = Thing(scene, &player.transform(), "courier-foot", {0, 0, 0}, glm::vec4(1),
                                 glm::vec3(1), 0.0f, false);
        GameObject& column = scene.CreateObject("Stack", &body.transform());
        column.transform().SetLocalPosition({-0.45f, 0.9f, 0.0f});
        for (int b = 0; b < 6; ++b) {
            // Boxes are 0.3 high and set 0.32 apart, which leaves a gap of 0.02 between them. The
            // sixth sits 1.6 above the first.
            GameObject& box = Thing(scene, &column.transform(), "box", {0, 0.32f * static_cast<float>(b), 0},
                                    {0.72f, 0.52f, 0.32f, 1}, {0.6f, 0.3f, 0.6f});
            // Thing adds a MeshRenderer to every object it makes, so the pointer is used
            // unchecked. The label goes in as the second material, after the box's own.
            auto* mr = box.GetComponent<MeshRenderer>();
            mr->materials.push_back(
                Material{"label", kFoodColors[static_cast<std::size_t>(1 + b % 7)], false});
            mr->outline = true;
        }
        Thing(scene, &player.transform(), "arrow", {0, 0.3f, 1.6f}, {0.2f, 0.85f, 0.3f, 1});
        courier = &player.transform();
        const std::array<const char*, 7> rides{"skateboard", "motorcycle", "scooter",        "bike",
                                               "car",        "van",        "speedup-bicycle"};
        // One of each ride, 3 apart from x = 4 to x = 22, so a frame holds all the vehicle meshes
        // at once, which play would not show together.
        for (std::size_t v = 0; v < rides.size(); ++v) {
            GameObject& ride = Thing(scene, r, rides[v], {4.0f + 3.0f * static_cast<float>(v), 0, 4.5f},
                                     glm::vec4(1), glm::vec3(1), 0.0f, false);
            // Compared as a string because two const char pointers would compare addresses. Only
            // the exact name matches, so "speedup-bicycle" gets no separate wheels.
            if (std::string(rides[v]) == "bike") {
                for (const float z : {0.55f, -0.55f})
                    Thing(scene, &ride.transform(), "wheel", {0, 0.35f, z}, glm::vec4(1), glm::vec3(1), 0.0f,
                          false);
            }
        }
        GameObject& seeThrough =
            Thing(scene, r, "building", {-3.0f, 4.5f, -6.5f}, {0.85f, 0.7f, 0.9f, 0.3f}, {5, 9, 4});
        // Thing has no parameter for transparency, so the flag is set afterwards. The colour's
        // alpha of 0.3 was already given in the call above.
        seeThrough.GetComponent<MeshRenderer>()->materials[0].transparent = true;
    }
}

// Lays out a full game screen of counters, buttons, a food row, a progress bar and an advert
// button, so the UI pass has a realistic load. Nothing updates it: the numbers are fixed text.
void Hud(Scene& scene) {
    GameObject& o = scene.CreateObject("Canvas");
    auto& canvas = o.AddComponent<Canvas>();
    // The 1280 x 720 picture is two thirds of this in both directions, so the layout keeps its
    // proportions.
    canvas.referenceResolution = {1920, 1080};
    o.AddComponent<RectTransform>();
    Transform& t = o.transform();
    // Anchors are fractions of the parent, with y growing upwards. Things pinned to the top
    // therefore have negative y offsets, and those pinned to the right negative x offsets.
    const glm::vec2 topLeft(0, 1), topRight(1, 1), bottom(0.5f, 0);
    Picture(scene, t, {300, 90}, {180, -60}, UiStyle::kPanel, IconId(UiIcon::Panel), topLeft);
    Picture(scene, t, {70, 70}, {75, -60}, glm::vec4(1), IconId(UiIcon::Cash), topLeft);
    Label(scene, t, {200, 80}, {215, -60}, "12,450", UiStyle::kFontCounter, UiStyle::kText, UiAlign::Left,
          topLeft);
    Picture(scene, t, {300, 90}, {500, -60}, UiStyle::kPanel, IconId(UiIcon::Panel), topLeft);
    Picture(scene, t, {70, 70}, {395, -60}, glm::vec4(1), IconId(UiIcon::Tip), topLeft);
    Label(scene, t, {200, 80}, {535, -60}, "320", UiStyle::kFontCounter, UiStyle::kText, UiAlign::Left,
          topLeft);
    Picture(scene, t, {96, 96}, {-70, -60}, glm::vec4(1), IconId(UiIcon::Settings), topRight);
    Picture(scene, t, {96, 96}, {-180, -60}, glm::vec4(1), IconId(UiIcon::Map), topRight);
    Picture(scene, t, {96, 96}, {-290, -60}, glm::vec4(1), IconId(UiIcon::Hub), topRight);
    GameObject& row = Widget(scene, t, {900, 110}, {0, 80}, bottom).gameObject();
    // The alpha is set once on the group, for all fourteen pictures of the row, so the frame also
    // includes a faded group.
    row.AddComponent<CanvasGroup>().SetAlpha(0.9f);
    for (int i = 1; i <= 7; ++i) {
        // Tiles are 100 wide at a pitch of 112, from x = -338 for i = 1 to x = 334 for i = 7. The
        // same i is the food number of the icon laid over the tile.
        Picture(scene, row.transform(), {100, 100}, {-450.0f + 112.0f * static_cast<float>(i), 0},
                UiStyle::kPanelLight, IconId(UiIcon::Panel));
        Picture(scene, row.transform(), {84, 84}, {-450.0f + 112.0f * static_cast<float>(i), 0}, glm::vec4(1),
                i);
    }
    Image& bar = Picture(scene, t, {500, 36}, {0, 190}, UiStyle::kBarBack, 0, bottom);
    // The fill is a child of the bar and 10 smaller each way, which leaves a border of 5 all
    // round.
    Image& fill = Picture(scene, bar.transform(), {490, 26}, {0, 0}, UiStyle::kBarFill);
    fill.SetFillAmount(0.6f);
    // The shade has the button's size but sits kButtonDepth lower, and is created before it, so
    // that a strip of it shows under the button as its thickness.
    Picture(scene, t, {UiStyle::kButtonSize.x, UiStyle::kButtonSize.y}, {-220, 96 - UiStyle::kButtonDepth},
            UiStyle::kButtonAdShade, IconId(UiIcon::Panel), {1, 0});
    Picture(scene, t, {UiStyle::kButtonSize.x, UiStyle::kButtonSize.y}, {-220, 96}, UiStyle::kButtonAd,
            IconId(UiIcon::Panel), {1, 0});
    Picture(scene, t, {80, 80}, {-330, 96}, glm::vec4(1), IconId(UiIcon::VideoAd), {1, 0});
    Label(scene, t, {240, 100}, {-190, 96}, "2x Cash", UiStyle::kFontBody, UiStyle::kText, UiAlign::Center,
          {1, 0});
}

// Returns the courier's node; the camera looks at it the way the game's camera does.
Transform& Build(Scene& scene) {
    // Set by District for i = 0 and dereferenced below, so the loop must include that block and
    // the camera must come after it.
    Transform* courier = nullptr;
    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({30, -0.5f, 30});
    // Blocks reach from -30 to 150 in x and from -30 to 90 in z. Centred on (30, 30), the ground
    // spans -90 to 150 and -60 to 120, so it lies under all of them.
    ground.transform().SetLocalScale({240, 1, 180});
    auto& g = ground.AddComponent<MeshRenderer>();
    g.mesh = "ground";
    g.materials = {Material{"ground", {0.55f, 0.75f, 0.42f, 1}, false}};
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows, 60 apart: block 4 gets 4 % 3 = 1 and 4 / 3 = 1, so its
        // origin is (60, 0, 60).
        District(scene, {static_cast<float>(i % 3) * 60.0f, 0, static_cast<float>(i / 3) * 60.0f}, i,
                 courier);
    }
    GameObject& cam = scene.CreateObject("Main Camera");
    // The position has to be set before LookAt, which turns the camera from where it stands. From
    // 9 beside and 13 above the courier it looks down at about 55 degrees.
    cam.transform().SetPosition(courier->position() + glm::vec3(-9, 13, 0));
    cam.transform().LookAt(courier->position());
    cam.AddComponent<Camera>();
    Hud(scene);
    return *courier;
}

// Draws `scene` for every iteration, after `step` (which may run a game frame), and reports what
// the frames cost.
template <class Step>
void MeasureFrames(benchmark::State& state, const OffscreenContext& context, const Scene& scene,
                   const char* png, bool timePasses, Step step) {
    const glm::ivec2 size = context.size();
    // Made and destroyed inside this call, while the caller still holds the context that its GL
    // objects belong to.
    Renderer renderer;
    std::string error;
    if (!renderer.Init(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer.SetPassTiming(timePasses);
    // One complete frame. GL may return from drawing calls before the work is done, so the wait at
    // the end keeps each frame's drawing inside its own iteration instead of letting it run into
    // the next.
    const auto drawOne = [&] {
        context.Bind();
        renderer.Render(scene, size);
        context.Resolve();
        renderer.WaitForFrame();
    };
    // The caches fill: wrapped text, batches, and the driver's programs for the states drawn,
    // among them the one that clears the parts of a picture drawn in parts, which it is only
    // once the still casters have settled.
    for (int warm = 0; warm < 16; ++warm) {
        // The step runs here too, so a game moves on by 16 frames, about 0.27 s, before anything
        // is measured.
        step();
        drawOne();
    }
    // The picture is taken at a fixed moment, after the warm-up, so that two builds' runs
    // compare pixel for pixel however many frames each measures.
    if (const char* dir = std::getenv("COURIER_RENDER_BENCH_PNG")) {
        // ReadPixels gets the last warm-up frame, which drawOne has just drawn and resolved. The
        // library may call a benchmark several times while it settles on an iteration count, and
        // each call writes the file again.
        const std::string path = std::string(dir) + "/" + png;
        if (!PngWriter::Write(path, size.x, size.y, renderer.ReadPixels(size), &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    // Created after the warm-up, so the allocations that fill the caches are not counted.
    SteadyFrames frames(scene);
    RenderStats sum;
    // This RenderStats serves as a running total, so repaint is put at 0 explicitly instead of
    // relying on the value a fresh one has.
    sum.repaint = 0.0;
    for (auto _ : state) {
        // Begin and End enclose both the step and the drawing, so the allocations of either count
        // towards the frame. The statistics are added up after End.
        frames.Begin();
        step();
        drawOne();
        frames.End();
        const RenderStats& last = renderer.stats();
        sum.cpuMs += last.cpuMs;
        sum.shadowMs += last.shadowMs;
        sum.sceneMs += last.sceneMs;
        sum.uiMs += last.uiMs;
        sum.edgeMs += last.edgeMs;
        sum.repaint += last.repaint;
    }
    // Draw calls and instances are those of the last frame only, while the times and the repaint
    // share are averages over the run. The maximum with 1 keeps the division defined when there
    // were no iterations.
    const RenderStats stats = renderer.stats();
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["render_cpu_ms"] = sum.cpuMs / n;
    state.counters["repaint"] = sum.repaint / n;  // the share of the scene's picture drawn anew
    // Pass times are reported only when the renderer was told to take them, so an untimed run
    // shows no such columns.
    if (timePasses) {
        state.counters["shadow_ms"] = sum.shadowMs / n;
        state.counters["scene_ms"] = sum.sceneMs / n;
        state.counters["ui_ms"] = sum.uiMs / n;
        state.counters["edge_ms"] = sum.edgeMs / n;
    }
    // A rate divides by the measured time, which is wall time here because every benchmark in this
    // file sets UseRealTime: 300 frames in 6 s give 50.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    frames.Report(state);
    // Labels the result with the GL renderer's name, since figures from a software rasteriser and
    // from a GPU cannot be compared.
    state.SetLabel(context.rendererName());
}

// __FILE__ is the source path given at build time: /src/bench/RenderBench.cpp leads to
// /src/assets. A relative path is resolved against the folder the benchmark is started from.
std::filesystem::path AssetsDir() {
    if (const char* dir = std::getenv("COURIER_ASSETS_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

// Draws a scene that stands still: the step is empty and no game loop runs. No objects come or go,
// so every frame counts as steady and both allocation counters agree. Library allocations are not
// switched on here, so only operator new is counted.
void BM_RenderFrame(benchmark::State& state) {
    std::string error;
    const auto context = OffscreenContext::Create({1280, 720}, static_cast<int>(state.range(0)), &error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared before the scene, so it is destroyed after it. There is no GameRuntime here, so the
    // root is provided by hand, before Build adds the UI components.
    UiRoot root;
    Scene scene;
    scene.Provide<UiRoot>(&root);
    Build(scene);
    MeasureFrames(state, *context, scene, "render-frame.png", false, [] {});
    // Withdraws the root before the scene is destroyed, so the scene does not go down with the
    // service still registered.
    scene.Provide<UiRoot>(nullptr);
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(4)->ArgName("msaa")->Unit(benchmark::kMillisecond)->UseRealTime();

// The order matters: BM_RenderCityEdges casts its argument 0, 1 or 2 straight to this type, so a
// new or moved value needs the registered range and its comment changed too.
enum class Edges { Sharp, Smoothed, Multisampled };

void RenderCity(benchmark::State& state, bool timePasses, Edges edges) {
    Log::SetConsoleLevel(LogLevel::Warning);
    std::string error;
    // Only Multisampled asks the context for samples. Smoothed uses a plain one and switches on
    // the filter through the SmoothEdges preference below.
    const auto context = OffscreenContext::Create({1280, 720}, edges == Edges::Multisampled ? 4 : 0, &error);
    std::optional<BuildSettings> settings = BuildSettings::Load(AssetsDir() / "build-settings.json", &error);
    if (!context || !settings) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto prefs = Preferences::OpenInMemory();
    prefs->SetInt("UnlockCityCount", kAllDistricts);
    prefs->SetInt("ShowCustomerTutorial", kTutorialDone);
    prefs->SetInt("SmoothEdges", edges == Edges::Smoothed ? 1 : 0);  // as the game reads it at start
    // The scene is given raw pointers to the preferences, settings and device, so these are
    // declared before it and outlive it. The runtime refers to the scene and comes after it, so it
    // is destroyed first.
    Device device(false);
    Scene scene;
    GameRuntime runtime(scene);
    scene.Provide<Preferences>(prefs.get());
    scene.Provide<BuildSettings>(&*settings);
    scene.Provide<Device>(&device);
    if (const CityLoadResult city = BuildGameScene(scene, CityFiles::InFolder(AssetsDir())); !city) {
        state.SkipWithError(city.error.c_str());
        return;
    }
    // Switched on after the last early return, so no failed set-up leaves it on. When
    // MeasureFrames fails it returns here, and the counting is still switched off.
    CountLibraryAllocations(true);
    // 30 s at 1/60 s is 1800 game frames, played without drawing.
    runtime.loop().RunFor(kWarmUpSeconds, kFrame);
    // Each iteration plays exactly one frame of 1/60 s however long the drawing takes, so a slow
    // machine does not make the game take longer steps.
    MeasureFrames(state, *context, scene, "render-city.png", timePasses,
                  [&runtime] { runtime.loop().RunFrame(kFrame); });
    CountLibraryAllocations(false);
}

void BM_RenderCity(benchmark::State& state) {
    RenderCity(state, state.range(0) != 0, Edges::Smoothed);
}
BENCHMARK(BM_RenderCity)->Arg(0)->Arg(1)->ArgName("passes")->Unit(benchmark::kMillisecond)->UseRealTime();

// 0 sharp, 1 the filter, 2 four samples a pixel. The CPU time is the whole process's, the
// rasteriser's threads included: the work a frame costs, which a busy host's load does not hide
// as it does the wall time.
void BM_RenderCityEdges(benchmark::State& state) {
    RenderCity(state, false, static_cast<Edges>(state.range(0)));
}
BENCHMARK(BM_RenderCityEdges)
    ->DenseRange(0, 2)
    ->ArgName("edges")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
