#include <gtest/gtest.h>

#include "StaffScene.h"

namespace {

using State = StaffEmploye::State;

// Which enters start an order: only the employee's own restaurant of its own block, and only
// while it is on its way there.
TEST(StaffEmploye, OnlyItsOwnRestaurantStartsAnOrder) {
    struct Case {
        const char* what;
        std::size_t block, restaurant;
        bool alreadyCarrying;
        bool starts;
    };
    const Case cases[] = {
        {"its own restaurant", 0, 0, false, true},
        {"another restaurant it passes", 0, 1, false, false},
        {"the same food in another block", 1, 0, false, false},
        {"its own restaurant while carrying an order", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaffScene s({StaffBlock{}, StaffBlock{.name = "Block_3"}});
        StaffEmploye& e = s.Employee(0, 0);
        if (c.alreadyCarrying) {
            e.OnTriggerEnter(s.Area(0, 0));
            s.Run(2.1f);
            ASSERT_EQ(e.state(), State::ToCustomer);
        }
        const std::size_t before = s.StaffCustomers().size();
        e.OnTriggerEnter(s.Area(c.block, c.restaurant));
        s.Run(2.1f);
        EXPECT_EQ(s.StaffCustomers().size(), before + (c.starts ? 1u : 0u));
        EXPECT_EQ(e.state(), c.starts || c.alreadyCarrying ? State::ToCustomer : State::ToRestaurant);
    }
}

// The cycle's timeline from the touch of its customer, with and without the double-coins boost:
// paid at 2 s (cash and tip doubled by the boost, the label showing the paid cash), the
// customer gone at 4 s, on the way again at 5 s; touching the customer again pays nothing more.
TEST(StaffEmploye, ServesOnTheTimelineAndPaysOnce) {
    for (const float boost : {0.0f, 30.0f}) {
        SCOPED_TRACE(boost);
        StaffScene s;
        StaffEmploye& e = s.Employee(0, 1);  // Coffee: its template wants 2 portions
        e.OnTriggerEnter(s.Area(0, 1));
        s.Run(1.9f);
        EXPECT_EQ(e.state(), State::AtRestaurant);
        EXPECT_TRUE(s.StaffCustomers().empty());
        s.Run(0.2f);
        ASSERT_EQ(s.StaffCustomers().size(), 1u);
        Customer& c = *s.StaffCustomers()[0];
        EXPECT_FALSE(c.isForPlayer);
        EXPECT_TRUE(e.isPickFood);
        EXPECT_EQ(c.mrCustomer->materials.at(0).name.rfind("skin-", 0), 0u);

        UIManager::Instance->dummyTime2XCoin = boost;
        const int cash = s.Cash(), tip = s.Tip();
        const int factor = boost > 0.0f ? 2 : 1;
        Ref<Customer> customer(c);
        e.OnTriggerEnter(s.VolumeOf(c));
        EXPECT_EQ(e.state(), State::Serving);
        s.Run(1.9f);
        e.OnTriggerEnter(s.VolumeOf(c));  // pushed about, it touches the customer again
        EXPECT_EQ(s.Cash(), cash);
        s.Run(0.2f);
        EXPECT_EQ(s.Cash(), cash + factor * 10 * c.foodQuantity);
        EXPECT_EQ(s.Tip(), tip + factor * 2 * c.foodQuantity);
        EXPECT_EQ(c.cashText->text, "+" + std::to_string(factor * 10 * c.foodQuantity) + "$");
        s.Run(2.0f);
        EXPECT_FALSE(customer);
        EXPECT_EQ(e.state(), State::Serving);
        s.Run(1.0f);
        EXPECT_EQ(e.state(), State::ToRestaurant);
        EXPECT_FALSE(e.isPickFood);
        EXPECT_EQ(s.Cash(), cash + factor * 10 * 2);
    }
}

// Two employees at one restaurant each wait their own 2 s and get their own customer; one
// touching the other's customer changes nothing.
TEST(StaffEmploye, TwoAtOneRestaurantServeTheirOwnCustomers) {
    StaffScene s;
    StaffEmploye& a = s.Employee(0, 0);
    StaffEmploye& b = s.Employee(0, 0);
    a.OnTriggerEnter(s.Area(0, 0));
    s.Run(1.0f);
    b.OnTriggerEnter(s.Area(0, 0));
    s.Run(1.1f);
    ASSERT_TRUE(a.charCustomer);
    EXPECT_FALSE(b.charCustomer);
    s.Run(1.0f);
    ASSERT_TRUE(b.charCustomer);
    EXPECT_NE(a.charCustomer.get(), b.charCustomer.get());
    EXPECT_NE(a.charCustomer->transform().parent(), b.charCustomer->transform().parent());

    const int cash = s.Cash();
    b.OnTriggerEnter(s.VolumeOf(*a.charCustomer));
    s.Run(3.0f);
    EXPECT_EQ(b.state(), State::ToCustomer);
    EXPECT_EQ(s.Cash(), cash);
}

// Leaving the pickup area and entering it again during the wait starts no second order.
TEST(StaffEmploye, ReenteringDuringTheWaitStartsOneOrder) {
    StaffScene s;
    StaffEmploye& e = s.Employee(0, 0);
    e.OnTriggerEnter(s.Area(0, 0));
    s.Run(1.0f);
    e.OnTriggerExit(s.Area(0, 0));
    e.OnTriggerEnter(s.Area(0, 0));
    s.Run(3.0f);
    EXPECT_EQ(s.StaffCustomers().size(), 1u);
}

// With every staff spot taken the employee waits, looking again every 2 s, and places its
// customer as soon as a spot is free.
TEST(StaffEmploye, WaitsForAFreeSpot) {
    StaffScene s({StaffBlock{.staffSpots = 1}});
    StaffEmploye& a = s.Employee(0, 0);
    StaffEmploye& b = s.Employee(0, 0);
    a.OnTriggerEnter(s.Area(0, 0));
    s.Run(2.1f);
    b.OnTriggerEnter(s.Area(0, 0));
    s.Run(2.1f);
    EXPECT_EQ(b.state(), State::AtRestaurant);
    EXPECT_EQ(s.StaffCustomers().size(), 1u);
    a.OnTriggerEnter(s.VolumeOf(*a.charCustomer));
    s.Run(4.1f);  // a's customer leaves; b finds the spot on its next look
    s.Run(2.0f);
    EXPECT_EQ(b.state(), State::ToCustomer);
    ASSERT_EQ(s.StaffCustomers().size(), 1u);
    EXPECT_EQ(s.StaffCustomers()[0], b.charCustomer.get());
}

// A block whose customers want none of a restaurant's food: one error line, and the employee
// goes on to a restaurant instead of standing there.
TEST(StaffEmploye, MissingCustomerTemplateSendsItOn) {
    StaffScene s;
    s.block().customerObj.erase(s.block().customerObj.begin());  // nobody wants HotDog
    StaffEmploye& e = s.Employee(0, 0);
    LogCapture log;
    e.OnTriggerEnter(s.Area(0, 0));
    s.Run(2.1f);
    EXPECT_EQ(e.state(), State::ToRestaurant);
    EXPECT_TRUE(s.StaffCustomers().empty());
    e.i = 0;
    e.OnTriggerEnter(s.Area(0, 0));
    s.Run(2.1f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
