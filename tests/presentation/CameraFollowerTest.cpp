/*
 * Runs a following camera in a small physics scene and checks where it goes and which buildings
 * turn see-through. The fixture makes the courier first and then the camera that targets it, and
 * its loop drives both the frames and the physics steps. Tests place boxes, move the courier, let
 * some frames pass and then read the camera's position or the material a box wears. Each box
 * carries a solid and a glass material under different names, and that name is how the tests tell
 * faded from solid. The last test turns to billboards and what they face.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "core/TagHandler.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiRoot.h"
#include "presentation/CameraFollower.h"
#include "presentation/LookAtScript.h"
#include "presentation/Transparent.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The courier at the origin and the camera 10 up and 10 behind it, looking along +z, with physics.
struct CameraScene : ::testing::Test {
    Scene scene;
    PhysicsSystem physics{scene};
    // Hands the physics step to the loop, so ray and overlap results advance along with the frames
    // the tests run.
    FrameLoop loop{scene, {.physicsStep = [this](float dt) { physics.Step(dt); }}};
    // Member order matters from here on: MakeCamera runs as an initializer and uses `scene` and
    // `player`, and `follower` is then looked up on the finished camera.
    Transform& player = scene.CreateObject("courier").transform();
    GameObject& camera = MakeCamera();
    CameraFollower& follower = *camera.GetComponent<CameraFollower>();

    GameObject& MakeCamera() {
        GameObject& o = scene.CreateObject("Main Camera");
        o.transform().SetPosition({0.0f, 10.0f, -10.0f});
        o.AddComponent<Camera>();
        o.AddComponent<CameraFollower>().target = player;
        return o;
    }

    // A 2 x 10 x 2 block standing in the camera's line of sight when the courier is at x + 2.
    GameObject& MakeBlock(const std::string& name, float x, bool isBuilding) {
        return MakeBox(name, {x, 5.0f, 10.0f}, {2.0f, 10.0f, 2.0f}, isBuilding);
    }

    // Builds the box while inactive and wakes it last, so its tag, both looks and its collider
    // size are in place by then. `at` is the centre, so a box standing on the ground needs half
    // its height as y.
    GameObject& MakeBox(const std::string& name, glm::vec3 at, glm::vec3 size, bool isBuilding) {
        GameObject& o = scene.CreateObject(name);
        o.SetActive(false);  // the volume takes its size when it wakes
        o.transform().SetPosition(at);
        if (isBuilding) o.tag = std::string(TagHandler::CityBuildingTag);
        o.AddComponent<MeshRenderer>().materials = {Material{"brick"}};
        auto& look = o.AddComponent<Transparent>();
        look.nonTransparentMat = Material{"brick"};
        // The name "glass" is what SeeThrough looks for; renaming it here would make every faded
        // box read as solid.
        look.transparentMat = Material{"glass", glm::vec4(1.0f, 1.0f, 1.0f, 0.3f), true};
        o.AddComponent<BoxCollider>().size = size;
        o.SetActive(true);
        return o;
    }

    // Jumps the courier straight to x without passing the points between, then runs 0.1 s, or six
    // frames, for the camera and physics to catch up.
    void WalkTo(float x) {
        player.SetPosition({x, 0.0f, 0.0f});
        loop.RunFor(0.1f, kFrame);
    }
    [[nodiscard]] glm::vec3 CameraAt() const { return camera.transform().position(); }
};

bool SeeThrough(const GameObject& o) {
    return o.GetComponent<MeshRenderer>()->material().name == "glass";
}

TEST_F(CameraScene, FollowsRigidlyGlidesToAFocusWithAClampedFactorAndJumpsBack) {
    loop.RunFrame(kFrame);
    // The offset is target minus camera, measured from the starting pose: (0, 0, 0) - (0, 10,
    // -10).
    EXPECT_EQ(follower.offset, glm::vec3(0.0f, -10.0f, 10.0f));
    EXPECT_EQ(CameraFollower::Inst.get(), &follower);
    player.SetPosition({5.0f, 0.0f, 3.0f});
    loop.RunFrame(kFrame);
    // Courier minus offset: (5, 0, 3) - (0, -10, 10) gives (5, 10, -7).
    EXPECT_EQ(CameraAt(), glm::vec3(5.0f, 10.0f, -7.0f)) << "no smoothing while following";

    struct Case {
        float frame;
        float shareOfGap;
    };
    Transform& pad = scene.CreateObject("pad").transform();
    follower.offsetDummy = {0.0f, -8.0f, 8.0f};
    // The glide covers 10 times the frame time of the remaining gap, at most all of it. A 1/60 s
    // frame moves a sixth, about 3.33 of 20 units; a 0.5 s frame would give a factor of 5 and
    // overshoot to 100 units without the clamp.
    for (Case c : {Case{kFrame, 10.0f * kFrame}, Case{0.1f, 1.0f}, Case{0.5f, 1.0f}}) {
        // The goal is the pad minus offsetDummy, so the -8 and 8 cancel and leave a purely
        // sideways gap. Placing the pad from the camera's current position makes that gap 20 again
        // for each case.
        pad.SetPosition(CameraAt() + glm::vec3(20.0f, -8.0f, 8.0f));  // goal: 20 units to the right
        const glm::vec3 before = CameraAt();
        follower.StartTiltCamera(pad);
        loop.RunFrame(c.frame);
        EXPECT_NEAR(CameraAt().x - before.x, 20.0f * c.shareOfGap, 1e-4f) << "frame " << c.frame;
        EXPECT_NEAR(CameraAt().y, before.y, 1e-4f);
    }
    follower.StopTiltCamera();
    loop.RunFrame(kFrame);
    EXPECT_EQ(CameraAt(), glm::vec3(5.0f, 10.0f, -7.0f)) << "back on the courier in one frame";
}

TEST_F(CameraScene, BuildingsInTheWayStaySeeThroughTogetherUntilTheRayMissesThem) {
    GameObject& a = MakeBlock("A", -2.0f, true);
    GameObject& b = MakeBlock("B", 18.0f, true);
    GameObject& lamp = MakeBlock("lamp", 58.0f, false);
    LogCapture log;
    // Counts lines since the capture began, so the numbers expected below are running totals.
    auto closeLines = [&log] {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [](const LogCapture::Line& l) { return l.text == "Close to enemy"; });
    };

    WalkTo(0.0f);
    EXPECT_TRUE(SeeThrough(a));
    EXPECT_FALSE(SeeThrough(b));
    EXPECT_EQ(closeLines(), 1) << "once per building, not per physics step";
    // The courier jumps from A's line of sight to B's with no step in between where the ray
    // misses, which is why A is not restored on the way.
    WalkTo(20.0f);
    EXPECT_TRUE(SeeThrough(a)) << "A stays see-through while B is in the way";
    EXPECT_TRUE(SeeThrough(b));
    EXPECT_EQ(follower.allTransparentHits.size(), 2u);
    // No block stands in line here, so the ray misses and the whole group is restored at once.
    WalkTo(40.0f);
    EXPECT_FALSE(SeeThrough(a));
    EXPECT_FALSE(SeeThrough(b));
    EXPECT_TRUE(follower.allTransparentHits.empty());

    WalkTo(0.0f);
    ASSERT_TRUE(SeeThrough(a));
    WalkTo(60.0f);
    EXPECT_FALSE(SeeThrough(a)) << "a hit on anything but a building restores them";
    EXPECT_FALSE(SeeThrough(lamp));
    // A, then B, then A again after it had been restored. The lamp isn't tagged as a building and
    // adds no line.
    EXPECT_EQ(closeLines(), 3);
}

// The view ray passes above and left of what stands just in front of the courier; the courier
// must not vanish behind it all the same. Only what is between the two fades.
TEST_F(CameraScene, WhateverStandsBetweenTheCameraAndTheCourierFadesWhileItIsThere) {
    // Centred halfway between the camera at (0, 10, -10) and the courier's feet at the origin. The
    // fence stands in the same place relative to x 20 but without the building tag.
    GameObject& between = MakeBox("between", {0.0f, 5.0f, -5.0f}, {2.0f, 2.0f, 2.0f}, true);
    GameObject& beyond = MakeBox("beyond", {3.0f, 1.0f, 5.0f}, {2.0f, 2.0f, 2.0f}, true);
    GameObject& fence = MakeBox("fence", {20.0f, 5.0f, -5.0f}, {2.0f, 2.0f, 2.0f}, false);
    // Spans x 40.25 to 40.55, so a single line from the camera to the middle of the courier at x
    // 40 would pass beside it.
    GameObject& low = MakeBox("low", {40.4f, 0.8f, -0.5f}, {0.3f, 1.6f, 0.3f}, true);
    struct Step {
        float courierX;
        bool between, beyond, fence, low;
    };
    for (const Step s : {Step{0.0f, true, false, false, false}, Step{20.0f, false, false, false, false},
                         Step{40.0f, false, false, false, true}, Step{60.0f, false, false, false, false}}) {
        WalkTo(s.courierX);
        EXPECT_EQ(SeeThrough(between), s.between) << "courier at x " << s.courierX;
        EXPECT_EQ(SeeThrough(beyond), s.beyond) << "courier at x " << s.courierX;
        EXPECT_EQ(SeeThrough(fence), s.fence) << "only buildings fade; courier at x " << s.courierX;
        EXPECT_EQ(SeeThrough(low), s.low) << "a post hiding the courier's side; courier at x " << s.courierX;
    }
}

// As found in portrait: with the courier on the near pavement, the steep camera saw the roof of
// the building in front of the street fill the picture's lower third, over the pavement and its
// customers. What stands in front of the street low in the picture fades; what stands beyond
// the courier does not.
TEST_F(CameraScene, ABuildingFillingTheLowerPictureFadesWhileThere) {
    UiRoot root;  // a portrait screen
    // The scene outlives this local root, so the pointer is withdrawn again at the end of the
    // test.
    scene.Provide<UiRoot>(&root);
    camera.transform().LookAt(player.position());
    const Camera& lens = *camera.GetComponent<Camera>();
    const float aspect = root.screenSize.x / root.screenSize.y;
    // Tangent of half the vertical view angle: half the picture's height at distance one from the
    // camera.
    const float up = std::tan(glm::radians(lens.VerticalFieldOfView(aspect)) * 0.5f);
    // Where the line through the lower middle of the picture meets the ground.
    const glm::vec3 eye = CameraAt();
    // A direction in the camera's own space, 85% of the way from the picture's centre to its
    // bottom edge, turned into world space.
    const glm::vec3 sight =
        glm::normalize(camera.transform().rotation() * glm::vec3(0.0f, -0.85f * up, 1.0f));
    // Follows the line down to height zero, which needs `sight` to point downwards. From a height
    // of 10 with sight.y at -0.8, for instance, that is 12.5 units along.
    const glm::vec3 ground = eye + sight * (eye.y / -sight.y);
    GameObject& front = MakeBox("front", ground + glm::vec3(0, 0.75f, 0), {3.0f, 1.5f, 3.0f}, true);
    GameObject& behind = MakeBox("behind", {0.0f, 1.5f, 8.0f}, {3.0f, 3.0f, 3.0f}, true);
    loop.RunFor(0.1f, kFrame);
    EXPECT_TRUE(SeeThrough(front));
    EXPECT_FALSE(SeeThrough(behind));

    // Removing the box for 0.1 s lets the follower restore it. It is switched back on only to be
    // read, before another frame could fade it again.
    front.SetActive(false);
    loop.RunFor(0.1f, kFrame);
    front.SetActive(true);
    EXPECT_FALSE(SeeThrough(front)) << "back to its own look once nothing is in the way";
    scene.Provide<UiRoot>(nullptr);
}

TEST_F(CameraScene, ABillboardFacesItsTargetOrElseTheMainCamera) {
    Transform& sign = scene.CreateObject("sign").transform();
    sign.SetPosition({0.0f, 0.0f, 20.0f});
    Transform& marker = scene.CreateObject("marker").transform();
    marker.SetPosition({10.0f, 0.0f, 0.0f});
    for (bool withTarget : {false, true}) {
        GameObject& o = scene.CreateObject("billboard");
        auto& look = o.AddComponent<LookAtScript>();
        // Set in both passes, so the second one shows that a target of its own takes precedence
        // over the camera.
        look.isSetCameraAsTarget = true;
        if (withTarget) look.target = marker;
        loop.RunFrame(kFrame);
        const glm::vec3 goal = withTarget ? marker.position() : CameraAt();
        // Both vectors have length one, so a dot product above 0.9999 means facing the goal to
        // within about 0.8 degrees.
        EXPECT_GT(glm::dot(o.transform().forward(), glm::normalize(goal - o.transform().position())), 0.9999f)
            << (withTarget ? "its own target" : "the camera");
    }
}

}  // namespace
