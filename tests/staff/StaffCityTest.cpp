#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/StateDump.h"
#include "core/DataHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "staff/StaffEmploye.h"
#include "staff/StaffHandler.h"
#include "world/CityTestScene.h"

namespace {

// The real city on a fresh save, with one employee more than the first district has staff
// spots: they walk the navigation mesh, share the spots without hanging, and every one of them
// serves a customer, and is paid, within a minute.
TEST(StaffCity, EveryEmployeeIsPaidWithinAMinute) {
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
    city.Run(1.1f);  // the roster has found the blocks
    StaffHandler& roster = *StaffHandler::inst;
    const std::size_t spots = roster.allFoundBlocks.at(0)->customerPosesForStaff.size();
    city.prefs->SetInt("CurrentEmployeeListStaff", static_cast<int>(spots) + 1);
    city.Run(1.0f);
    ASSERT_EQ(roster.employees().size(), spots + 1);

    const int cash = DataHandler::Instance->Cash.get();
    std::set<const StaffEmploye*> paid;
    for (int frame = 0; frame < 60 * 60 && paid.size() < roster.employees().size(); ++frame) {
        city.runtime.loop().RunFrame(1.0f / 60.0f);
        for (const Ref<StaffEmploye>& e : roster.employees()) {
            if (e->charCustomer && e->charCustomer->isFoodDelivered) paid.insert(e.get());
        }
    }
    EXPECT_EQ(paid.size(), roster.employees().size());
    EXPECT_GT(DataHandler::Instance->Cash.get(), cash);

    // The dump lists them as they stand.
    const auto staff = StateDump::Build(city.scene)["staff"];
    ASSERT_EQ(staff.size(), roster.employees().size());
    for (std::size_t k = 0; k < staff.size(); ++k) {
        const StaffEmploye& e = *roster.employees()[k];
        EXPECT_EQ(staff[k]["block"], e._currentBlock->gameObject().name);
        EXPECT_EQ(staff[k]["state"], StaffEmploye::StateName(e.state()));
        EXPECT_FLOAT_EQ(staff[k]["position"][0].get<float>(), e.transform().position().x);
    }
}

// Stopping where it first touches the area would leave it on the edge, half outside the mark.
TEST(StaffCity, EmployeesWaitInsideTheirRestaurantsPickupArea) {
    CityTest::CityScene city;
    ASSERT_TRUE(city.Load(CityTest::FullFiles()).ok);
    city.prefs->SetInt("CurrentEmployeeListStaff", 2);
    city.Run(2.1f);
    StaffHandler& roster = *StaffHandler::inst;
    ASSERT_EQ(roster.employees().size(), 2u);
    std::set<const StaffEmploye*> checked;
    for (int frame = 0; frame < 60 * 40 && checked.size() < 2; ++frame) {
        city.runtime.loop().RunFrame(1.0f / 60.0f);
        for (const Ref<StaffEmploye>& e : roster.employees()) {
            if (e->state() != StaffEmploye::State::AtRestaurant || checked.count(e.get())) continue;
            // Give it the rest of a second's walk in, well inside its 2 s wait.
            for (int k = 0; k < 50; ++k) city.runtime.loop().RunFrame(1.0f / 60.0f);
            ASSERT_EQ(e->state(), StaffEmploye::State::AtRestaurant);
            const glm::vec3 point =
                e->_currentBlock->factoryPoses.at(static_cast<std::size_t>(e->i))->position();
            const glm::vec3 at = e->transform().position();
            // Within the 3 x 3 mark around the point, less a margin; two at one point stand apart.
            constexpr float kInside = 1.3f;
            EXPECT_LT(std::abs(at.x - point.x), kInside) << e->gameObject().name << " " << at.x << "," << at.z
                                                         << " x " << at.x << " point " << point.x;
            EXPECT_LT(std::abs(at.z - point.z), kInside) << "z " << at.z << " point " << point.z;
            checked.insert(e.get());
        }
    }
    EXPECT_EQ(checked.size(), 2u);
}

}  // namespace
