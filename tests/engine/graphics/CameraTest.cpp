/*
 * Takes one scene with two cameras through adding, disabling, switching off and destroying, and
 * asks Camera::Main after nearly every change, so an answer left over from the call before would
 * show. Each expectation depends on the state the earlier lines left behind, so the steps cannot
 * be reordered.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"

namespace {

// Camera::Main keeps its answer between calls; each way a camera can come or go in play must
// still give the first active camera.
TEST(MainCamera, IsTheFirstActiveCameraThroughEveryChange) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr) << "no camera yet";
    // Created before firstObject, so `late` stands ahead of `first` in scene order and wins
    // whenever both cameras are active.
    GameObject& lateObject = scene.CreateObject("late");
    GameObject& firstObject = scene.CreateObject("first");
    firstObject.SetActive(false);
    Camera& late = lateObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &late) << "a camera added after a call that found none";

    Camera& first = firstObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &late) << "an inactive camera is not the main one";
    firstObject.SetActive(true);
    EXPECT_EQ(Camera::Main(scene), &late) << "the kept camera comes first in scene order";

    late.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &first) << "the kept camera disabled";
    late.SetEnabled(true);
    EXPECT_EQ(Camera::Main(scene), &late) << "an earlier camera enabled again";

    lateObject.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &first) << "the kept camera's object switched off";
    // Switched on again before the destruction, so that inactivity cannot be the reason `late`
    // stops being the answer.
    lateObject.SetActive(true);
    scene.Destroy(lateObject);
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::Main(scene), &first) << "the kept camera destroyed";
    scene.Destroy(firstObject);
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::Main(scene), nullptr) << "every camera gone";
}

}  // namespace
