#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "render/CameraView.h"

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

}  // namespace
