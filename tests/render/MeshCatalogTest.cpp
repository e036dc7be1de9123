/*
 * Validates the geometry that MeshCatalog builds, without drawing it. One test walks the triangles
 * of each listed mesh, and the others cover name lookup and the fallback for names the catalog
 * does not know.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "render/MeshCatalog.h"

namespace {

// Every triangle is wound counter-clockwise about its outward normal (the renderer culls by
// winding) and has an area: a face flipped or collapsed by the builder shows as a hole.
TEST(MeshCatalog, EveryMeshIsWellFormedWithFacesWoundAboutTheirNormals) {
    for (const std::string_view name : MeshCatalog::Names()) {
        SCOPED_TRACE(std::string(name));
        const MeshData mesh = MeshCatalog::Build(name);
        ASSERT_FALSE(mesh.empty());
        // The loop below reads indices in threes, so a remainder would take it past the end.
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        int bad = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
            // The cross product's length is twice the triangle's area, and its direction follows
            // the winding. For corners (0,0,0), (1,0,0), (0,1,0) it is (0,0,1), which agrees with
            // a normal along +z; swapping two corners makes the dot product negative.
            if (glm::length(cross) < 1e-9f || glm::dot(cross, a.normal) <= 0.0f) ++bad;
            EXPECT_NEAR(glm::length(a.hullNormal), 1.0f, 1e-3f);
        }
        EXPECT_EQ(bad, 0) << "triangles that are flipped or have no area";
    }
}

TEST(MeshCatalog, TheNamesTheCityAndTheCourierUseAreAllBuilt) {
    for (const char* name :
         {"courier-foot",    "skateboard", "motorcycle",  "scooter",   "bike",      "car",     "van",
          "speedup-bicycle", "wheel",      "box",         "building",  "road",      "ground",  "pad",
          "restaurant",      "customer",   "staff",       "bag",       "barrier",   "gate",    "fence",
          "bicycle",         "pedestrian", "emote-happy", "emote-sad", "arrow",     "tree",    "pickup-area",
          "circle",          "sparkles",   "cash-burst",  "ad-banner", "particles", "food-bin"}) {
        // Knows is asked rather than Build, because Build returns the cube for a missing name and
        // would hide the gap.
        EXPECT_TRUE(MeshCatalog::Knows(name)) << name;
    }
}

TEST(MeshCatalog, AnUnknownNameGetsThePlainCube) {
    EXPECT_FALSE(MeshCatalog::Knows("no-such-mesh"));
    const MeshData unknown = MeshCatalog::Build("no-such-mesh");
    const MeshData cube = MeshCatalog::Build("cube");
    // The indices are compared in full but the vertices just by count.
    EXPECT_EQ(unknown.indices, cube.indices);
    EXPECT_EQ(unknown.vertices.size(), cube.vertices.size());
}

}  // namespace
