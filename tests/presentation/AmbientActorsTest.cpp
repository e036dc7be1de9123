/*
 * Runs cars, pedestrians, a wheel and an effect frame by frame in a real scene and checks where
 * each ends up. The fixture's scene holds the objects and its loop advances them by a fixed frame.
 * Expected frame counts come from waypoint distance divided by the 0.25 step, so a change to
 * speed, frame length or waypoints means working them out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/Cars.h"
#include "presentation/DisableafterSeconds.h"
#include "presentation/StickMan.h"
#include "presentation/WheelRotater.h"

namespace {

constexpr float kFrame = 0.01f;
constexpr float kSpeed = 25.0f;  // 0.25 a frame: exact steps onto whole-numbered waypoints

struct Ambient : ::testing::Test {
    Scene scene;
    FrameLoop loop{scene};

    std::vector<Ref<Transform>> Waypoints(std::initializer_list<glm::vec3> points) {
        std::vector<Ref<Transform>> out;
        for (const glm::vec3& p : points) {
            Transform& node = scene.CreateObject("waypoint").transform();
            node.SetPosition(p);
            out.emplace_back(node);
        }
        return out;
    }
};

TEST_F(Ambient, ACarDrivesItsWaypointsAndLeavesOnlyAtTheLastOrLoopsBack) {
    for (bool destroyOnLast : {true, false}) {
        GameObject& object = scene.CreateObject("car");
        auto& car = object.AddComponent<Cars>();
        car.carPos = Waypoints({{0, 0, 0.1f}, {0, 0, 5}, {5, 0, 5}});
        car.speed = kSpeed;
        car.dummyTransform = scene.CreateObject("guide").transform();
        car.isDestroyOnLast = destroyOnLast;
        const Ref<GameObject> ref(object);

        loop.RunFrame(kFrame);
        EXPECT_EQ(car.i, 1) << "a waypoint within the step is reached and passed on the same frame";
        int frames = 1;
        // The ref is tested first because car must not be read once its object is destroyed; the
        // cap ends the loop if it never arrives.
        while (ref && car.i != 0 && frames < 100) {
            loop.RunFrame(kFrame);
            ++frames;
        }
        // The first frame covers the 0.1 to the first point. The next leg is 4.9 units, 19.6 steps
        // and so 20 frames, and the last is 5 units, exactly 20: 41 in all.
        EXPECT_EQ(frames, 1 + 20 + 20) << "the last waypoint is 10 units on";
        if (destroyOnLast) {
            EXPECT_FALSE(ref) << "gone at the end of the frame it arrived";
            continue;
        }
        ASSERT_TRUE(ref);
        // The diagonal from (5, 0, 5) to (0, 0, 0.1) is about 7.0007 units, a hair over 28 steps,
        // so arriving takes a 29th frame.
        for (int f = 0; f < 29; ++f) loop.RunFrame(kFrame);  // back along the diagonal to the first
        EXPECT_EQ(car.i, 1);
        EXPECT_NEAR(glm::distance(object.transform().position(), glm::vec3(0, 0, 0.1f)), 0.0f, 1e-5f);
    }
}

TEST_F(Ambient, APedestrianWalksZeroOneTwoOneTwoAndCanBeStoppedWhereItIs) {
    GameObject& object = scene.CreateObject("pedestrian");
    auto& walker = object.AddComponent<StickMan>();
    walker.stickmanPos = Waypoints({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    walker.speed = kSpeed;
    std::vector<int> visits;
    auto record = [&] {
        for (int w = 0; w < 3; ++w) {
            const bool there =
                glm::distance(object.transform().position(), walker.stickmanPos[w]->position()) < 1e-5f;
            // Compares with the last entry so that a walker seen on the same point for several
            // frames is noted once.
            if (there && (visits.empty() || visits.back() != w)) visits.push_back(w);
        }
    };
    while (visits.size() < 7) {
        loop.RunFrame(kFrame);
        record();
    }
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 1, 2, 1, 2}));

    // Two steps of 0.25 leave the walker between the points at x = 3 and x = 2, so the stop is
    // tested away from a waypoint.
    loop.RunFor(0.02f, kFrame);
    const glm::vec3 heldAt = object.transform().position();
    const int heldIndex = walker.i;
    walker.StopPlayer();
    loop.RunFor(0.5f, kFrame);
    EXPECT_EQ(object.transform().position(), heldAt);
    EXPECT_EQ(walker.i, heldIndex);
    walker.WalkPlayer();
    loop.RunFrame(kFrame);
    EXPECT_GT(glm::distance(object.transform().position(), heldAt), 0.2f);
    EXPECT_EQ(walker.i, heldIndex) << "on towards the same waypoint";
}

TEST_F(Ambient, AWheelTurnsItsSpeedEveryFrameWhateverTheFrameLength) {
    for (float frame : {0.01f, 0.1f}) {
        GameObject& object = scene.CreateObject("wheel");
        // Degrees per frame, not per second: three frames give 30 at either length, whereas
        // scaling by time would give 0.3 and 3.
        object.AddComponent<WheelRotater>().speed = {0.0f, 0.0f, 10.0f};
        loop.RunFrame(frame);
        loop.RunFrame(frame);
        loop.RunFrame(frame);
        const glm::quat r = object.transform().localRotation();
        EXPECT_NEAR(glm::degrees(glm::angle(r)), 30.0f, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(glm::axis(r).z, 1.0f, 1e-5f);
        scene.Destroy(object);
    }
}

TEST_F(Ambient, AnEffectSwitchesItselfOffOnceAfterItsDelay) {
    GameObject& effect = scene.CreateObject("effect");
    effect.AddComponent<DisableafterSeconds>().second = 0.5f;
    // Stays just short of the 0.5 s delay; the 0.03 s that follow bring the total to 0.52.
    loop.RunFor(0.49f, kFrame);
    EXPECT_TRUE(effect.activeSelf());
    loop.RunFor(0.03f, kFrame);
    EXPECT_FALSE(effect.activeSelf());
    effect.SetActive(true);
    // Twice the delay, so a timer that started again on showing would have switched it off by now.
    loop.RunFor(1.0f, kFrame);
    EXPECT_TRUE(effect.activeSelf()) << "shown again, it stays";
}

TEST_F(Ambient, WaypointListsAuthoredWrongGiveAWarningAndNoCrash) {
    {
        LogCapture log;
        GameObject& car = scene.CreateObject("car");
        car.AddComponent<Cars>().dummyTransform = scene.CreateObject("guide").transform();
        GameObject& walker = scene.CreateObject("pedestrian");
        walker.AddComponent<StickMan>().speed = kSpeed;
        loop.RunFor(0.1f, kFrame);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Car 'car' needs its waypoints"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pedestrian 'pedestrian' needs its waypoints"));
        EXPECT_EQ(car.transform().position(), glm::vec3(0.0f));
        EXPECT_EQ(walker.transform().position(), glm::vec3(0.0f));
    }
    // One waypoint leaves nothing to turn back to: the pedestrian stands on it.
    GameObject& walker = scene.CreateObject("lonely");
    auto& man = walker.AddComponent<StickMan>();
    man.stickmanPos = Waypoints({{2, 0, 0}});
    man.speed = kSpeed;
    // Eight steps reach x = 2; the rest of the second shows that the walker stays there.
    loop.RunFor(1.0f, kFrame);
    EXPECT_EQ(walker.transform().position(), glm::vec3(2, 0, 0));
}

}  // namespace
