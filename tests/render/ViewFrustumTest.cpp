#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/ViewFrustum.h"

namespace {

TEST(ViewFrustum, LeavesOutOnlySpheresWhollyOutsideTheView) {
    // Looking down -z from the origin, 90 degrees wide, 1 to 100 m.
    const ViewFrustum view = ViewFrustum::Of(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    struct Case {
        glm::vec3 center;
        float radius;
        bool seen;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, -10}, 0.5f, true, "straight ahead"},
        {{0, 0, 10}, 0.5f, false, "behind the eye"},
        {{0, 0, 10}, 11.0f, true, "behind, but large enough to reach into the view"},
        {{-30, 0, -10}, 0.5f, false, "far to the left"},
        {{-10.5f, 0, -10}, 1.0f, true, "across the left edge"},
        {{0, 14, -10}, 2.0f, false, "above the top edge"},
        {{0, 0, -150}, 10.0f, false, "past the far plane"},
        {{0, 0, -101}, 2.0f, true, "across the far plane"},
    };
    for (const Case& c : cases) EXPECT_EQ(view.Sees(c.center, c.radius), c.seen) << c.what;

    // A mesh's sphere goes where its model puts it, as large as its largest scale.
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {-14, 0, -10}), {1, 1, 5});
    EXPECT_TRUE(view.SeesPlaced(model, glm::vec3(0.0f), 1.0f)) << "stretched to reach the view";
    EXPECT_FALSE(view.SeesPlaced(model, glm::vec3(0.0f), 0.5f));
}

}  // namespace
