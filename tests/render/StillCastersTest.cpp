/*
 * Plays a run of frames into one StillCasters, with hand-made batches and a light matrix, and
 * checks the plan it answers with each time. It remembers earlier frames, so every step starts
 * from the state the step before left and the order of the steps matters. InStill is asked by a
 * batch's place in the list last passed to Note.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "render/StillCasters.h"

namespace {

// Stands the casters one unit apart along x, so three of them are at 0, 1 and 2.
SceneBatch Batch(const char* mesh, int casters) {
    SceneBatch b;
    b.mesh = mesh;
    for (int i = 0; i < casters; ++i) {
        InstanceData d;
        d.model = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 0, 0));
        b.casters.push_back(d);
    }
    return b;
}

// Runs frames until the plan settles; returns the plans seen.
std::vector<StillCasters::Plan> Frames(StillCasters& still, const std::vector<const SceneBatch*>& batches,
                                       const glm::mat4& light, int count) {
    std::vector<StillCasters::Plan> plans;
    for (int i = 0; i < count; ++i) plans.push_back(still.Note(batches, light));
    return plans;
}

TEST(StillCasters, KeepsSettledMeshesInTheStillMapAndRedrawsItOnlyWhenOneChanges) {
    using Plan = StillCasters::Plan;
    const glm::mat4 light(1.0f);
    SceneBatch buildings = Batch("building", 3), cars = Batch("car", 2);
    // The list holds pointers, so a change to buildings or cars below is seen by the next Note
    // without building the list again.
    const std::vector<const SceneBatch*> batches{&buildings, &cars};
    StillCasters still;
    EXPECT_EQ(still.Note(batches, light), Plan::DrawAll) << "the first frame has no still map";

    // The cars move every frame; the buildings settle and go into the still map once.
    std::vector<Plan> plans;
    for (int frame = 0; frame < 3 * StillCasters::kSettleFrames; ++frame) {
        cars.casters[0].model[3].x += 0.1f;
        plans.push_back(still.Note(batches, light));
    }
    EXPECT_EQ(std::count(plans.begin(), plans.end(), Plan::RedrawStill), 2)
        << "once for the empty map's first fill, once as the buildings settle";
    EXPECT_EQ(plans.back(), Plan::Reuse);
    EXPECT_TRUE(still.InStill(0));
    EXPECT_FALSE(still.InStill(1)) << "moving casters are drawn every frame";

    buildings.casters[1].model[3].y = 5.0f;  // a still caster changes
    EXPECT_EQ(still.Note(batches, light), Plan::RedrawStill);
    EXPECT_FALSE(still.InStill(0)) << "it moves until it settles again";

    const std::vector<Plan> settled = Frames(still, batches, light, 2 * StillCasters::kSettleFrames);
    EXPECT_EQ(settled.back(), Plan::Reuse);
    EXPECT_TRUE(still.InStill(0));
    EXPECT_TRUE(still.InStill(1)) << "the cars have stood still too";
    // The cars are now at index 0, where the buildings were, so a plan of Reuse here would keep
    // shadows of buildings that are gone.
    const std::vector<const SceneBatch*> carsOnly{&cars};
    EXPECT_EQ(still.Note(carsOnly, light), Plan::RedrawStill) << "every building gone";
    EXPECT_EQ(still.Note(carsOnly, light), Plan::Reuse);

    (void)Frames(still, batches, light, 2 * StillCasters::kSettleFrames);
    // Both batches have settled again by now, which leaves the light as the one thing that
    // differs.
    const glm::mat4 moved = glm::translate(light, glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(still.Note(batches, moved), Plan::DrawAll) << "the light moved";
    EXPECT_FALSE(still.InStill(0));
    EXPECT_EQ(still.Note(batches, moved), Plan::RedrawStill) << "it stays: the still map again";
    // One repeat of the same light is enough here; the buildings don't wait out kSettleFrames
    // again.
    EXPECT_TRUE(still.InStill(0));
}

}  // namespace
