/*
 * Checks how SceneBatcher groups a scene's mesh renderers for drawing, looking at its lists
 * without any GL calls. Tests fill the scene through Add, run Collect with a fixed camera, then
 * look batches up by mesh name. Collect has to run before a lookup, and it is repeated on the same
 * batcher to show that instances are replaced rather than added up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/CameraView.h"
#include "render/SceneBatcher.h"

namespace {

struct Batching : ::testing::Test {
    Scene scene;
    SceneBatcher batcher;
    // At the origin looking along +x.
    CameraView camera = CameraView::FromPose(glm::mat4(glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0),
                                                       glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 0, 1)),
                                             {}, {640.0f, 480.0f});

    // The object is named after its mesh and gets one opaque material. The returned component is
    // the way to its object, so callers can disable, hide or recolour it afterwards.
    MeshRenderer& Add(const std::string& mesh, glm::vec3 at, glm::vec4 color = glm::vec4(1.0f)) {
        GameObject& o = scene.CreateObject(mesh);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.materials = {Material{mesh, color, false}};
        return r;
    }

    // Returns null when no batch carries the name. The batch still belongs to the batcher.
    const SceneBatch* Batch(const std::string& mesh) const {
        const auto& all = batcher.batches();
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const SceneBatch* b) { return b->mesh == mesh; });
        return it == all.end() ? nullptr : *it;
    }
};

TEST_F(Batching, ObjectsSharingAMeshBecomeOneBatchAndOnlyActiveOnesCount) {
    for (int i = 0; i < 5; ++i) Add("box", {static_cast<float>(i), 0, 0});
    Add("car", {0, 0, 3});
    // Four renderers must be left out: one on an inactive object, one disabled, one without a mesh
    // name, and a car whose parent is inactive although its own flag is untouched. That leaves 5
    // boxes + 1 car = 6 instances in 2 batches.
    Add("box", {9, 0, 0}).gameObject().SetActive(false);
    Add("box", {9, 0, 1}).SetEnabled(false);
    Add("", {9, 0, 2});
    GameObject& parent = scene.CreateObject("hidden parent");
    Add("car", {0, 0, 5}).transform().SetParent(&parent.transform());
    parent.SetActive(false);

    batcher.Collect(scene, camera);
    ASSERT_EQ(batcher.batches().size(), 2u);
    ASSERT_NE(Batch("box"), nullptr);
    EXPECT_EQ(Batch("box")->opaque.size(), 5u);
    EXPECT_EQ(Batch("car")->opaque.size(), 1u);
    EXPECT_EQ(batcher.instanceCount(), 6);

    // A second frame reuses the batches without piling up instances.
    batcher.Collect(scene, camera);
    EXPECT_EQ(Batch("box")->opaque.size(), 5u);
}

TEST_F(Batching, SeeThroughMaterialsAreBlendedBackToFrontAndOutlinesAreListedAgain) {
    // The camera looks along +x from the origin, so x is the distance. The order 10, 30, 20 is
    // neither ascending nor descending, so a batch that kept or merely reversed it would not come
    // out as 30, 20, 10.
    for (const float x : {10.0f, 30.0f, 20.0f}) {
        MeshRenderer& r = Add("building", {x, 0, 0}, {1, 1, 1, 0.3f});
        r.materials[0].transparent = true;
    }
    // An outlined object appears in two lists, once for its normal drawing and once for its
    // outline.
    Add("box", {5, 0, 0}).outline = true;
    batcher.Collect(scene, camera);
    const SceneBatch* buildings = Batch("building");
    ASSERT_NE(buildings, nullptr);
    EXPECT_TRUE(buildings->opaque.empty());
    ASSERT_EQ(buildings->transparent.size(), 3u);
    // Column 3 of the model matrix holds the translation, which identifies the instance.
    EXPECT_FLOAT_EQ(buildings->transparent[0].model[3].x, 30.0f);
    EXPECT_FLOAT_EQ(buildings->transparent[2].model[3].x, 10.0f);
    EXPECT_FLOAT_EQ(buildings->farthest, 30.0f);
    EXPECT_EQ(Batch("box")->opaque.size(), 1u);
    EXPECT_EQ(Batch("box")->outlined.size(), 1u);
}

TEST_F(Batching, InstanceColoursComeFromTheMaterialsOrTheMeshDefaults) {
    MeshRenderer& labelled = Add("box", {1, 0, 0}, {0.7f, 0.5f, 0.3f, 1});
    labelled.materials.push_back(Material{"label", {0.9f, 0.1f, 0.1f, 1}, false});
    Add("box", {2, 0, 0}, {0.7f, 0.5f, 0.3f, 1});
    // With no materials at all, both colours have to come from the mesh's traits.
    Add("van", {3, 0, 0}).materials.clear();
    batcher.Collect(scene, camera);
    const auto& boxes = Batch("box")->opaque;
    ASSERT_EQ(boxes.size(), 2u);
    // Instances are expected in the order they were added. Only the RGB part of the secondary
    // colour is compared.
    EXPECT_EQ(glm::vec3(boxes[0].secondary), glm::vec3(0.9f, 0.1f, 0.1f)) << "the second material";
    EXPECT_EQ(glm::vec3(boxes[1].secondary), glm::vec3(0.7f, 0.5f, 0.3f)) << "falls back to the first";
    const InstanceData& van = Batch("van")->opaque.at(0);
    EXPECT_EQ(van.color, MeshCatalog::Traits("van").defaultColor);
    EXPECT_EQ(glm::vec3(van.secondary), glm::vec3(MeshCatalog::Traits("van").defaultSecondary));
}

}  // namespace
