#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "presentation/UiStyle.h"
#include "render/CameraView.h"
#include "world/CityTestScene.h"

namespace {

// Where a point at `degrees` off the view axis, to the right (axis 0) or up (axis 1), lands on
// that axis of the picture: 1 is its edge.
float EdgeShare(const CameraView& view, int axis, float degrees) {
    glm::vec3 point(0.0f, 0.0f, 10.0f);
    point[axis] = 10.0f * std::tan(glm::radians(degrees));
    const glm::vec4 clip = view.worldToClip * glm::vec4(point, 1.0f);
    return clip[axis] / clip.w;
}

// At the origin, looking along +z with +x to the right.
CameraView Looking(const CameraLens& lens, glm::vec2 picture) {
    return CameraView::FromPose(glm::mat4(1.0f), lens, picture);
}

TEST(CameraView, WideWindowsKeepTheirHeightNarrowOnesWidenUntilTheySeeEnoughAcross) {
    const CameraLens city{.fieldOfView = 52.0f, .minHorizontalFieldOfView = 44.0f, .maxFieldOfView = 72.0f};
    const CameraLens plain{.fieldOfView = 60.0f};
    struct Case {
        std::string what;
        CameraLens lens;
        glm::vec2 picture;
        int axis;       // the side whose field is held: 0 across, 1 up and down
        float degrees;  // that whole field
    };
    const std::vector<Case> cases{
        {"landscape", city, {1280, 720}, 1, 52.0f},
        {"square, already wide enough", city, {1000, 1000}, 1, 52.0f},
        {"portrait", city, {720, 1280}, 0, 44.0f},
        {"small portrait", city, {364, 648}, 0, 44.0f},
        {"a sliver, held at the cap", city, {240, 1280}, 1, 72.0f},
        {"no width asked for", plain, {720, 1280}, 1, 60.0f},
    };
    for (const Case& c : cases) {
        const CameraView view = Looking(c.lens, c.picture);
        EXPECT_NEAR(EdgeShare(view, c.axis, c.degrees * 0.5f), 1.0f, 1e-4f) << c.what;
        EXPECT_NEAR(EdgeShare(view, c.axis, -c.degrees * 0.5f), -1.0f, 1e-4f) << c.what;
        // The other side follows from the picture's shape: pixels stay square.
        const float other = glm::degrees(
            2.0f * std::atan(std::tan(glm::radians(c.degrees) * 0.5f) *
                             (c.axis == 1 ? c.picture.x / c.picture.y : c.picture.y / c.picture.x)));
        EXPECT_NEAR(EdgeShare(view, 1 - c.axis, other * 0.5f), 1.0f, 1e-4f) << c.what;
    }
}

TEST(CameraView, EveryNarrowWindowSeesAtLeastTheWidthAskedForUpToTheCap) {
    const CameraLens city{.fieldOfView = 52.0f, .minHorizontalFieldOfView = 44.0f, .maxFieldOfView = 72.0f};
    for (float aspect = 0.2f; aspect <= 3.0f; aspect += 0.05f) {
        const float vertical = CameraView::VerticalFieldOfView(city, aspect);
        const float across = glm::degrees(2.0f * std::atan(std::tan(glm::radians(vertical) * 0.5f) * aspect));
        EXPECT_GE(vertical, 52.0f - 1e-3f) << aspect;
        EXPECT_LE(vertical, 72.0f + 1e-3f) << aspect;
        if (vertical < 72.0f - 1e-3f) {
            EXPECT_GE(across, 44.0f - 1e-3f) << aspect;
        }
    }
}

// As found in portrait: the offer buttons on the left and the hub's column on the right covered
// the customers beside the courier. The city's camera, at its start over the courier, shows every
// customer spot near it, and the bubble over it, between the two columns, in any narrow window.
TEST(CameraView, TheCitysCameraShowsTheCustomersNearTheCourierBetweenTheButtonColumns) {
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FullFiles()).ok);
    city.Run(0.1f);
    const Camera* camera = Camera::Main(city.scene);
    ASSERT_NE(camera, nullptr);
    const CameraLens lens{.fieldOfView = camera->fieldOfView,
                          .minHorizontalFieldOfView = camera->minHorizontalFieldOfView,
                          .maxFieldOfView = camera->maxFieldOfView};
    const glm::vec3 courier = PlayerHandler::Instance->transform().position();
    // The game screen is 1080 units wide in portrait: the offer buttons fill its left 200, the
    // hub's column its right margin and 130 more.
    constexpr float kLeftColumn = 200.0f / 1080.0f;
    constexpr float kRightColumn = (1080.0f - UiStyle::kMargin - 130.0f) / 1080.0f;
    const BlockHandler& first = *GameManager::Instance->city1Obj->GetComponent<BlockHandler>();
    int near = 0;
    for (const glm::vec2 picture : {glm::vec2(720, 1280), glm::vec2(360, 800)}) {
        const CameraView view = CameraView::FromPose(camera->transform().localToWorld(), lens, picture);
        for (const Ref<Transform>& spot : first.customerPoses) {
            const glm::vec3 at = spot->position();
            if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(courier.x, courier.z)) > 9.0f) continue;
            ++near;
            for (const float height : {1.0f, 2.6f}) {  // the figure and its bubble
                const glm::vec4 clip = view.worldToClip * glm::vec4(at + glm::vec3(0, height, 0), 1.0f);
                const float x = 0.5f + 0.5f * clip.x / clip.w;
                EXPECT_GT(x, kLeftColumn)
                    << spot->gameObject().name << " in " << picture.x << " x " << picture.y;
                EXPECT_LT(x, kRightColumn)
                    << spot->gameObject().name << " in " << picture.x << " x " << picture.y;
            }
        }
    }
    EXPECT_GE(near, 4) << "no customer spots near the courier's start";
}

}  // namespace
