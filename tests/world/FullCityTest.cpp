/*
 * Loads the full city from the assets folder and checks what the game's data must hold: the order
 * and prices of the districts, the foods on offer, the length of the tuning tables and the places
 * of the food bins. The first tests read the built scene through CityInfo and the handler
 * singletons, without running a frame. The bin tests read the layout from the same files again,
 * and one flattens it to rectangles on the ground and combines it with the scene's navigation
 * mesh. That shows whether a straight line or a computed path would lead a courier through a bin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "world/CityDataLoader.h"
#include "world/CityGeometry.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"
#include "world/GameManagerFields.h"

namespace {

using namespace CityTest;

class FullCity : public ::testing::Test {
protected:
    void SetUp() override {
        const CityLoadResult loaded = city.Load(FullFiles());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // singletons and the scene without checking the load again.
        ASSERT_TRUE(loaded.ok) << loaded.error;
    }
    CityScene city;
};

TEST_F(FullCity, OpensOnlyTheFirstOfSevenDistrictsWithPadsRisingInPrice) {
    const std::vector<DistrictInfo> districts = CityInfo::Districts(city.scene);
    const std::vector<std::string> names{"1", "1.1", "2", "3", "4", "5", "6"};
    // Fatal, because the loop below indexes districts by the positions in names.
    ASSERT_EQ(districts.size(), names.size());
    // Starting at 0 also requires the first pad to cost something, and the strict comparison
    // rejects two pads of equal price.
    int lastPrice = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(districts[i].name, names[i]);
        EXPECT_EQ(districts[i].open, i == 0) << names[i];
        if (i == 0) continue;
        EXPECT_EQ(districts[i].padName, "UnlockCity" + names[i]);
        EXPECT_GT(districts[i].padPrice, lastPrice) << names[i];
        lastPrice = districts[i].padPrice;
    }
}

TEST_F(FullCity, ServesEveryFoodWithTwoIntroRestaurantsInTheFirstDistrict) {
    std::set<FoodType> foods;
    for (const RestaurantInfo& r : CityInfo::Restaurants(city.scene)) foods.insert(r.food);
    // The set counts a food once however many restaurants sell it, so a second restaurant for one
    // food can't make up for a missing one.
    EXPECT_EQ(foods.size(), static_cast<std::size_t>(kFoodTypeCount - 1));
    const BlockHandler& first = *GameManager::Instance->city1Obj->GetComponent<BlockHandler>();
    ASSERT_GE(first.allFactories.size(), 2u);
    for (const auto& factory : first.allFactories) {
        EXPECT_TRUE(factory->introPanel) << factory->gameObject().name;
    }
}

TEST_F(FullCity, TuningTablesHaveTheirFullLength) {
    const DataHandler& dh = *DataHandler::Instance;
    for (const auto* table :
         {&dh.carryingCapacityListPlayer, &dh.staleTimeListPlayer, &dh.countDownListPlayer,
          &dh.employeeListStaff, &dh.staleTimeListStaff, &dh.countDownListStaff}) {
        EXPECT_EQ(table->size(), 6u);
    }
    ASSERT_EQ(dh.vehicleClass.size(), 6u);
    for (const VehicleUpgradeClass& v : dh.vehicleClass) {
        // Strictly greater: a vehicle that carries only as much as the player's default capacity
        // fails.
        EXPECT_GT(v.defaultCapacityFoodItem, DataHandler::DefaultPlayerCapacity) << v.vehicleName;
        EXPECT_GE(v.upgrades.size(), 2u) << v.vehicleName;
    }
}

// Where a courier stands or is sent, the footprints of the walls, and the bins' areas, on the
// ground plane (x, z), from the city's own data.
struct GuidedGround {
    // An axis-aligned rectangle in which y holds world z. The label goes into failure messages;
    // walls leave it empty because they are never reported.
    struct Rect {
        glm::vec2 low, high;
        std::string what;
    };
    std::vector<std::pair<glm::vec2, std::string>> places, goals;
    std::vector<Rect> walls, bins;

    explicit GuidedGround(const CityLayout& layout) {
        const auto xz = [](const glm::vec3& p) { return glm::vec2(p.x, p.z); };
        places.emplace_back(xz(layout.start), "the start");
        const RestaurantShape& shape = layout.restaurantShape;
        for (const CityDistrict& d : layout.districts) {
            const auto at = [&](const glm::vec3& local) { return xz(d.origin + local); };
            for (const CityBox& b : d.buildings)
                walls.push_back(Footprint(CityGeometry::Place(b, d.origin, 0.0f), ""));
            for (const CityRestaurant& r : d.restaurants) {
                const glm::vec3 pickup = d.origin + r.at;
                walls.push_back(Footprint(CityGeometry::Place(shape.building, pickup, r.yawDegrees), ""));
                goals.emplace_back(xz(pickup), r.name + " pickup");
                goals.emplace_back(xz(CityGeometry::Place(shape.customerSpot.at, pickup, r.yawDegrees)),
                                   r.name + " first customer");
                places.emplace_back(xz(CityGeometry::Place(shape.bicycle, pickup, r.yawDegrees)),
                                    r.name + " bicycle");
            }
            for (const CitySpot& s : d.customerSpots) goals.emplace_back(at(s.at), d.name + " customer spot");
            for (const CitySpot& s : d.introSpots) goals.emplace_back(at(s.at), d.name + " tutorial spot");
            places.emplace_back(at(d.vipSpot.at), d.name + " VIP spot");
            for (const glm::vec3& b : d.bicycles) places.emplace_back(at(b), d.name + " bicycle");
            if (d.pad) goals.emplace_back(at(d.pad->at), d.name + " pad");
            if (d.foodBin) {
                Rect bin = Footprint(CityGeometry::FoodBinVolume(d.origin + *d.foodBin), d.name + " bin");
                // Growing the bin by the body radius lets the courier be tested as a point. With a
                // radius of 0.5, a bin reaching from x = 4 to 6 blocks centres from 3.5 to 6.5.
                bin.low -= glm::vec2(layout.courier.bodyRadius);  // the courier's body touches it
                bin.high += glm::vec2(layout.courier.bodyRadius);
                bins.push_back(bin);
            }
        }
        // Done after the loop, when goals is complete, so that every goal also serves as a
        // starting place.
        places.insert(places.end(), goals.begin(), goals.end());
    }
    static Rect Footprint(const CityBox& box, std::string what) {
        // A quarter turn swaps width and depth: 90, -90 and 270 degrees all leave 90 here, while 0
        // and 180 leave 0. The comparison is exact, so any other angle keeps the unturned extents.
        const bool turned = std::fmod(std::abs(box.yawDegrees), 180.0f) == 90.0f;
        const glm::vec2 half =
            0.5f * (turned ? glm::vec2(box.size.z, box.size.x) : glm::vec2(box.size.x, box.size.z));
        return {glm::vec2(box.center.x, box.center.z) - half, glm::vec2(box.center.x, box.center.z) + half,
                std::move(what)};
    }
    // Whether the segment a-b meets the rectangle (slab clipping).
    static bool Crosses(glm::vec2 a, glm::vec2 b, const Rect& r) {
        // t0 to t1 is the stretch of the segment, as fractions of its length, that lies within the
        // slabs seen so far. From (0, 0) to (10, 0) against a rectangle from (4, -1) to (6, 1), x
        // narrows it to 0.4-0.6 and y leaves it alone, so they meet. A rectangle from x = 12 to 14
        // gives 1.2-1, which is empty.
        float t0 = 0.0f, t1 = 1.0f;
        for (int axis = 0; axis < 2; ++axis) {
            const float d = b[axis] - a[axis];
            // A segment parallel to this slab would divide by almost zero; it either misses the
            // slab altogether or sets no limit.
            if (std::abs(d) < 1e-6f) {
                if (a[axis] < r.low[axis] || a[axis] > r.high[axis]) return false;
                continue;
            }
            float enter = (r.low[axis] - a[axis]) / d, leave = (r.high[axis] - a[axis]) / d;
            // Travelling towards lower coordinates reaches the high side first.
            if (enter > leave) std::swap(enter, leave);
            t0 = std::max(t0, enter);
            t1 = std::min(t1, leave);
        }
        return t0 <= t1;
    }
    // A straight line a player can walk: it runs through no wall (a hair inside each counts).
    bool Walkable(glm::vec2 a, glm::vec2 b) const {
        // Copied, so that the shrinking stays local. Without it a line along a wall's face would
        // count as blocked and escape the bin check.
        for (Rect wall : walls) {
            wall.low += glm::vec2(0.05f);
            wall.high -= glm::vec2(0.05f);
            if (Crosses(a, b, wall)) return false;
        }
        return true;
    }
};

// The arrows point straight from the courier to its goal, and a player walks along them; the
// scripted player walks the navigation paths. Neither may lead through a bin: from any place the
// courier stands to any customer spot, restaurant or pad of the city.
TEST_F(FullCity, NoGuidedLineOrPathRunsThroughAFoodBin) {
    std::string error;
    const std::optional<CityData> data = LoadCityData(FullFiles(), &error);
    ASSERT_TRUE(data) << error;
    const GuidedGround ground(data->layout);
    // Without this count, a district lacking a bin would pass the crossing checks unnoticed.
    ASSERT_EQ(ground.bins.size(), data->layout.districts.size()) << "one bin in every district";
    const NavMesh* mesh = city.scene.Service<NavigationSystem>()->mesh();
    ASSERT_NE(mesh, nullptr);
    std::vector<glm::vec3> corners;
    for (const auto& [from, fromName] : ground.places) {
        for (const auto& [to, toName] : ground.goals) {
            if (from == to) continue;
            // A line that a wall blocks is exempt from the bin check, as nobody can follow it.
            const bool straight = ground.Walkable(from, to);
            // The vector is reused for every pair. Below, y is world z: places 60 or more apart
            // along it skip the search and leave path false.
            corners.clear();
            // Paths are walked within a district and into the next ones, not across the city.
            const bool path = std::abs(from.y - to.y) < 60.0f &&
                              mesh->FindPath({from.x, 0.0f, from.y}, {to.x, 0.0f, to.y}, corners);
            for (const GuidedGround::Rect& bin : ground.bins) {
                EXPECT_FALSE(straight && GuidedGround::Crosses(from, to, bin))
                    << "the line from " << fromName << " to " << toName << " crosses the " << bin.what;
                if (!path) continue;
                // Each corner is joined to the one before it, so a path of fewer than two corners
                // has nothing to test.
                for (std::size_t i = 1; i < corners.size(); ++i) {
                    EXPECT_FALSE(GuidedGround::Crosses({corners[i - 1].x, corners[i - 1].z},
                                                       {corners[i].x, corners[i].z}, bin))
                        << "the path from " << fromName << " to " << toName << " runs through the "
                        << bin.what;
                }
            }
        }
    }
}

// Each district's bin stands a few steps from one of its own restaurants.
TEST_F(FullCity, EveryDistrictHasItsBinByItsRestaurants) {
    std::string error;
    const std::optional<CityData> data = LoadCityData(FullFiles(), &error);
    ASSERT_TRUE(data) << error;
    for (const CityDistrict& d : data->layout.districts) {
        ASSERT_TRUE(d.foodBin) << d.name;
        // The large start value makes a district without restaurants fail. Bin and restaurant
        // positions are both relative to the district's origin, so they compare directly.
        float nearest = 1e9f;
        for (const CityRestaurant& r : d.restaurants)
            nearest = std::min(nearest, glm::distance(*d.foodBin, r.at));
        EXPECT_LT(nearest, 8.0f) << d.name;
    }
}

}  // namespace
