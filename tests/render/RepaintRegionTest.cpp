// The parts of a kept picture that must be drawn again: only what changed, and the whole
// picture whenever something besides the instances did.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "render/RepaintRegion.h"

namespace {

// Keeps the 4:3 shape of the projection in ViewFrom.
constexpr glm::ivec2 kSize{400, 300};

// The camera looks at the origin from any eye, so the origin shows in the middle of the picture,
// around pixel (200, 150). The 7 is the settings value, which a test below changes to 8.
RepaintRegion::View ViewFrom(const glm::vec3& eye) {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 4.0f / 3.0f, 0.3f, 300.0f);
    return {projection * glm::lookAt(eye, glm::vec3(0.0f), glm::vec3(0, 1, 0)), kSize, 7};
}

InstanceData At(const glm::vec3& p) {
    InstanceData d;
    d.model = glm::translate(glm::mat4(1.0f), p);
    return d;
}

// The pixel where a world point shows.
glm::ivec2 PixelOf(const RepaintRegion::View& view, const glm::vec3& p) {
    // Dividing by w gives -1..1 across the view, which is brought to 0..1 and then to pixels, with
    // y counted up from the bottom. The point must lie in front of the camera, where w is
    // positive.
    const glm::vec4 clip = view.worldToClip * glm::vec4(p, 1.0f);
    return glm::ivec2((glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(view.size));
}

// The upper bounds lie outside a rect: one with x0 = 10 and x1 = 20 covers pixels 10 to 19.
bool Covers(const RepaintRegion& region, glm::ivec2 pixel) {
    for (const RepaintRegion::Rect& r : region.rects()) {
        if (pixel.x >= r.x0 && pixel.x < r.x1 && pixel.y >= r.y0 && pixel.y < r.y1) return true;
    }
    return false;
}

// A frame of one list under `view`.
void Frame(RepaintRegion& region, const RepaintRegion::View& view, const std::vector<InstanceData>& list,
           bool kept = true) {
    // A frame is Begin, then the notes, then End, and the tests read the region only after End.
    // The list goes in under the same name and number each time, so it can be matched with the one
    // from the frame before.
    region.Begin(view, kept);
    region.NoteList("box", 0, list, glm::vec3(0.0f), 0.5f);
    region.End();
}

const RepaintRegion::View kView = ViewFrom({0, 12, 14});

}  // namespace

TEST(RepaintRegion, AnUnchangedFrameDrawsNothingAndAMovedInstanceOnlyWhereItWasAndIs) {
    RepaintRegion region;
    const std::vector<InstanceData> before{At({-4, 0, 0}), At({4, 0, 0})};
    Frame(region, kView, before);
    EXPECT_TRUE(region.whole()) << "nothing was kept before the first frame";
    Frame(region, kView, before);
    EXPECT_FALSE(region.whole());
    EXPECT_TRUE(region.rects().empty());
    EXPECT_EQ(region.Share(), 0.0);

    const std::vector<InstanceData> after{At({-4, 0, 0}), At({4, 0, 3})};
    Frame(region, kView, after);
    ASSERT_FALSE(region.whole());
    EXPECT_TRUE(Covers(region, PixelOf(kView, {4, 0, 0}))) << "where it was";
    EXPECT_TRUE(Covers(region, PixelOf(kView, {4, 0, 3}))) << "where it is";
    EXPECT_FALSE(Covers(region, PixelOf(kView, {-4, 0, 0}))) << "the one that stood still";
    EXPECT_GT(region.Share(), 0.0);
    // Without an upper bound, a region that covers far more than the two places would pass.
    EXPECT_LT(region.Share(), 0.3);
}

TEST(RepaintRegion, InstancesThatComeOrGoAreDrawnWhereTheyStand) {
    RepaintRegion region;
    Frame(region, kView, {At({-4, 0, 0})});
    Frame(region, kView, {At({-4, 0, 0}), At({4, 0, 0})});
    EXPECT_TRUE(Covers(region, PixelOf(kView, {4, 0, 0}))) << "one more in a list";
    // The instance at x = 4 is no longer in the list, so its place can only be known from the
    // frame before.
    Frame(region, kView, {At({-4, 0, 0})});
    EXPECT_TRUE(Covers(region, PixelOf(kView, {4, 0, 0}))) << "one fewer in a list";

    region.Begin(kView, true);  // the list is not noted at all: its mesh has gone from the scene
    region.End();
    EXPECT_TRUE(Covers(region, PixelOf(kView, {-4, 0, 0})));
    // The frame before noted no list, so the instance counts as newly come although it stands
    // where it stood earlier.
    region.Begin(kView, true);
    region.NoteList("box", 0, std::vector<InstanceData>{At({-4, 0, 0})}, glm::vec3(0.0f), 0.5f);
    region.End();
    EXPECT_TRUE(Covers(region, PixelOf(kView, {-4, 0, 0}))) << "and back";
}

TEST(RepaintRegion, AnythingButTheInstancesChangingDrawsTheWholePicture) {
    struct Case {
        const char* what;
        RepaintRegion::View view;
        bool kept;
    };
    RepaintRegion::View resized = kView;
    resized.size = {300, 300};
    RepaintRegion::View relit = kView;
    relit.settings = 8;
    const Case cases[] = {
        {"the camera moved", ViewFrom({0, 12, 13}), true},
        {"the picture's size changed", resized, true},
        {"the lighting, target or still shadows changed", relit, true},
        {"nothing was kept", kView, false},
    };
    // Each case gets a fresh region brought to rest by two equal frames, so a whole repaint in the
    // third comes from the one thing that the case changes.
    for (const Case& c : cases) {
        RepaintRegion region;
        const std::vector<InstanceData> list{At({0, 0, 0})};
        Frame(region, kView, list);
        Frame(region, kView, list);
        ASSERT_FALSE(region.whole());
        Frame(region, c.view, list, c.kept);
        EXPECT_TRUE(region.whole()) << c.what;
    }
}

TEST(RepaintRegion, AMovedShadowIsDrawnWhereItFallsAndChangesAllOverDrawTheWhole) {
    RepaintRegion region;
    Frame(region, kView, {});
    region.Begin(kView, true);
    // The vector points towards the sun, so the shadow runs the other way: from (0, 3, 0) it goes
    // 3 down and 3 towards negative x, and meets the ground at (-3, 0, 0).
    const glm::vec3 sun = glm::normalize(glm::vec3(1, 1, 0));
    // No list is noted in this frame, so the caster's own place must be covered because of this
    // call too.
    region.NoteShadow({0, 3, 0}, 0.5f, sun);
    region.End();
    ASSERT_FALSE(region.whole());
    EXPECT_TRUE(Covers(region, PixelOf(kView, {0, 3, 0}))) << "the caster";
    EXPECT_TRUE(Covers(region, PixelOf(kView, {-3, 0, 0}))) << "where its shadow meets the ground";
    EXPECT_FALSE(Covers(region, PixelOf(kView, {3, 0, 0}))) << "the sunny side";

    std::vector<InstanceData> scattered, moved;
    for (int x = -12; x <= 12; ++x) {
        for (int z = -12; z <= 8; ++z) {
            scattered.push_back(At({static_cast<float>(x), 0, static_cast<float>(z)}));
            moved.push_back(At({static_cast<float>(x) + 1, 0, static_cast<float>(z)}));
        }
    }
    // This frame brings in 25 * 21 = 525 instances; in the next, each entry stands one unit
    // further along x than the entry at the same index here, so none counts as still.
    Frame(region, kView, scattered);
    Frame(region, kView, moved);
    EXPECT_TRUE(region.whole()) << "most of the picture changed";
}
