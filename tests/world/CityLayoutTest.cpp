/*
 * Checks properties that any playable city must have, once on the small fixture and once on the
 * full city files. Setup builds the city and fetches its navigation mesh; the tests then walk the
 * districts through the world manager's table of root fields, asking the mesh whether people's
 * standing points are walkable and whether staff can get from restaurants to their spots. The last
 * test opens all districts at once and lets the game run, looking for logged errors.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "world/CityTestScene.h"
#include "world/GameManagerFields.h"

namespace {

using namespace CityTest;

// Holds a function instead of the paths, so the file set is put together in SetUp when the test
// runs.
struct CityCase {
    const char* name;
    CityFiles (*files)();
};

class EveryCity : public ::testing::TestWithParam<CityCase> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which is why the bodies use the
    // mesh and the static instances without checking them.
    void SetUp() override {
        const CityLoadResult loaded = city.Load(GetParam().files());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        mesh = city.scene.Service<NavigationSystem>()->mesh();
        ASSERT_NE(mesh, nullptr);
    }
    // The table holds pointers to members of GameManager, so the result follows the table's order.
    // Closed districts are included, since the roots exist whether active or not.
    std::vector<BlockHandler*> Blocks() const {
        std::vector<BlockHandler*> blocks;
        blocks.reserve(GameManagerFields::kRoots.size());
        for (auto field : GameManagerFields::kRoots) {
            blocks.push_back((*GameManager::Instance.*field)->GetComponent<BlockHandler>());
        }
        return blocks;
    }
    // On the walkable ground, not inside or against a building.
    void ExpectWalkable(const glm::vec3& p, const std::string& what) const {
        // Finding a point is not enough, because the search reaches about a metre sideways. A spot
        // 0.2 inside a wall would still find mesh next to it, but fails the 0.05 limit below.
        // Height is left out of that distance.
        const std::optional<glm::vec3> nearest = mesh->NearestPoint(p, {1.0f, 2.0f, 1.0f});
        ASSERT_TRUE(nearest) << what << " is off the navigation mesh";
        EXPECT_LT(glm::distance(glm::vec2(nearest->x, nearest->z), glm::vec2(p.x, p.z)), 0.05f) << what;
    }

    CityScene city;
    const NavMesh* mesh = nullptr;
};

TEST_P(EveryCity, PeopleStandOnTheWalkableGround) {
    ExpectWalkable(PlayerHandler::Instance->transform().position(), "the start point");
    for (BlockHandler* block : Blocks()) {
        const std::string name = block->gameObject().name;
        for (const auto& s : block->customerPoses) {
            ExpectWalkable(s->position(), name + " " + s->gameObject().name);
        }
        for (const auto& s : block->customerPosesForStaff) {
            ExpectWalkable(s->position(), name + " " + s->gameObject().name);
        }
        ExpectWalkable(block->vipInvestorPosRef->position(), name + " VIP spot");
        if (block->introPosesContainer) {
            for (Transform* s : block->introPosesContainer->children()) {
                ExpectWalkable(s->position(), name + " intro");
            }
        }
        for (const auto& f : block->allFactories) {
            ExpectWalkable(f->nearestPositionForCustomer->position(),
                           f->gameObject().name + " customer spot");
        }
    }
}

// factoryPoses and allFactories are read with the same index k, so they must list the restaurants
// in the same order. The corners are only a reused output buffer; the result that counts is
// whether a path exists.
TEST_P(EveryCity, EmployeesReachEveryStaffSpotFromEveryRestaurant) {
    std::vector<glm::vec3> corners;
    for (BlockHandler* block : Blocks()) {
        for (std::size_t k = 0; k < block->factoryPoses.size(); ++k) {
            const glm::vec3 from = block->factoryPoses[k]->position();
            ExpectWalkable(from, block->allFactories[k]->gameObject().name + " staff point");
            for (const auto& spot : block->customerPosesForStaff) {
                EXPECT_TRUE(mesh->FindPath(from, spot->position(), corners))
                    << block->allFactories[k]->gameObject().name << " to " << spot->gameObject().name;
            }
        }
    }
}

// Activates the roots directly, without any purchase. The log capture starts after that, so it
// covers the two simulated seconds and not the activation itself.
TEST_P(EveryCity, RunsWithEveryDistrictOpen) {
    for (BlockHandler* block : Blocks()) block->gameObject().SetActive(true);
    LogCapture log;
    city.Run(2.0f);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Cities, EveryCity,
                         ::testing::Values(CityCase{"Fixture", &FixtureFiles}, CityCase{"Full", &FullFiles}),
                         [](const ::testing::TestParamInfo<CityCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
