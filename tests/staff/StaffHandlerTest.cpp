#include <gtest/gtest.h>

#include "StaffScene.h"

namespace {

// The roster's start: the saved count of hires becomes that many employees 2 s after the
// scene starts, and a hire made before then is neither lost nor created twice.
TEST(StaffHandler, CreatesTheHiredEmployeesAfterTwoSeconds) {
    struct Case {
        const char* what;
        int saved;
        bool hireAtHalfSecond;
        std::size_t expected;
    };
    const Case cases[] = {
        {"nobody hired", 0, false, 0},
        {"three hired", 3, false, 3},
        {"a hire while the roster waits", 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaffScene s({StaffBlock{}, StaffBlock{.name = "Block_3"}});
        s.prefs->SetInt("CurrentEmployeeListStaff", c.saved);
        StaffHandler& roster = *StaffHandler::inst;
        if (c.hireAtHalfSecond) {
            s.Run(0.5f);
            DataHandler::Instance->CurrentEmployeeListStaff += 1;
            roster.StaffEmployeeInst();
            s.Run(1.4f);
        } else {
            s.Run(1.9f);
        }
        EXPECT_TRUE(roster.employees().empty());
        s.Run(0.2f);
        ASSERT_EQ(roster.employees().size(), c.expected);
        for (const Ref<StaffEmploye>& e : roster.employees()) {
            ASSERT_TRUE(e && e->_currentBlock);
            EXPECT_EQ(&e->transform().parent()->gameObject(), &roster.staffContainer->gameObject());
            bool onASpot = false;
            for (const Ref<Transform>& spot : e->_currentBlock->customerPosesForStaff)
                onASpot = onASpot || glm::distance(spot->position(), e->transform().position()) < 1e-4f;
            EXPECT_TRUE(onASpot);
        }
    }
}

// A hire after the start adds exactly one employee and leaves the others where they are.
TEST(StaffHandler, AHireAfterTheStartAddsOne) {
    StaffScene s;
    s.prefs->SetInt("CurrentEmployeeListStaff", 2);
    s.Run(2.1f);
    StaffHandler& roster = *StaffHandler::inst;
    ASSERT_EQ(roster.employees().size(), 2u);
    const Ref<StaffEmploye> first = roster.employees()[0];
    first->transform().SetPosition({1.0f, 2.0f, 3.0f});
    DataHandler::Instance->CurrentEmployeeListStaff += 1;
    roster.StaffEmployeeInst();
    ASSERT_EQ(roster.employees().size(), 3u);
    EXPECT_EQ(roster.employees()[0].get(), first.get());
    EXPECT_EQ(first->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

// With no active block the hires wait, counted, and appear once a block is open.
TEST(StaffHandler, HiresWaitForAnActiveBlock) {
    StaffScene s({StaffBlock{.open = false}});
    s.prefs->SetInt("CurrentEmployeeListStaff", 2);
    s.Run(5.0f);
    StaffHandler& roster = *StaffHandler::inst;
    EXPECT_TRUE(roster.employees().empty());
    s.Open(0);
    s.Run(1.1f);
    EXPECT_EQ(roster.employees().size(), 2u);
}

}  // namespace
