// What two readings of the player's holdings say was bought: a level at a time, each priced
// from its own row, in its own purse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/OwnedItems.h"
#include "core/TuningRecords.h"

namespace {

UpgradeTables SmallTables() {
    UpgradeTables t;
    t.carryingCapacityListPlayer = {{2, 10}, {4, 20}, {6, 30}};
    t.countDownListPlayer = {{1, 7}};
    t.employeeListStaff = {{1, 200}, {2, 500}};
    for (int slot = 1; slot <= 6; ++slot) {
        t.vehicleClass.push_back(
            {slot == 4 ? "Bike" : "", {{1, 100 * slot + 1}, {2, 100 * slot + 2}}, 100 * slot, 8});
    }
    return t;
}

OwnedItems Fresh() {
    OwnedItems o;
    o.districts = {{"1", true, 0}, {"1.1", false, 50}};
    o.vehicles.fill(-1);
    return o;
}

struct Seen {
    std::string what;
    int price;
    Purse purse;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Names(const std::vector<Purchase>& bought) {
    std::vector<Seen> out;
    for (const Purchase& p : bought) out.push_back({p.what, p.price, p.purse});
    return out;
}

TEST(Ownership, EachLevelBoughtBetweenTwoReadingsIsOnePurchaseAtItsRowsPrice) {
    const UpgradeTables tables = SmallTables();
    struct Case {
        const char* name;
        void (*change)(OwnedItems&);
        std::vector<Seen> expected;
    };
    const Case cases[] = {
        {"two carrying levels",
         [](OwnedItems& o) { o.carrying = 2; },
         {{"carrying level 1", 10, Purse::Cash}, {"carrying level 2", 20, Purse::Cash}}},
        {"a district",
         [](OwnedItems& o) { o.districts[1].open = true; },
         {{"district 1.1", 50, Purse::Cash}}},
        {"a tip vehicle and its first level",
         [](OwnedItems& o) { o.vehicles[3] = 1; },
         {{"Bike", 400, Purse::Tip}, {"Bike capacity level 1", 401, Purse::Tip}}},
        {"a cash vehicle without a name",
         [](OwnedItems& o) { o.vehicles[0] = 0; },
         {{"vehicle 1", 100, Purse::Cash}}},
        {"a seconds row in tips",
         [](OwnedItems& o) { o.countdown = 1; },
         {{"countdown level 1", 7, Purse::Tip}}},
        {"a level past its table",
         [](OwnedItems& o) { o.staff = 9; },
         {{"staff level 1", 200, Purse::Cash}, {"staff level 2", 500, Purse::Cash}}},
    };
    for (const Case& c : cases) {
        const OwnedItems before = Fresh();
        OwnedItems after = before;
        c.change(after);
        EXPECT_EQ(Names(Ownership::Bought(before, after, tables, 5.0)), c.expected) << c.name;
    }
}

// Everything counts every row that changes play at its cap; the game stops selling once the top
// vehicle is at its cap, whatever the rows it superseded were left at.
TEST(Ownership, EverythingWantsEveryVehicleAtItsCapTheEndOfSalesOnlyTheTopOne) {
    const UpgradeTables tables = SmallTables();
    OwnedItems o = Fresh();
    o.districts[1].open = true;
    o.carrying = 3;
    o.staff = 2;
    o.vehicles.fill(2);
    o.currentVehicle = 6;
    EXPECT_TRUE(Ownership::Everything(o, tables));
    EXPECT_FALSE(Ownership::NothingOnSale(o, tables)) << "the countdown row is left";
    o.countdown = 1;
    EXPECT_TRUE(Ownership::NothingOnSale(o, tables));

    o.vehicles[0] = 1;  // a lower vehicle superseded before its last level
    o.carrying = 0;     // and the carrying row, retired by the first vehicle
    EXPECT_TRUE(Ownership::AllVehicles(o));
    EXPECT_FALSE(Ownership::Everything(o, tables));
    EXPECT_TRUE(Ownership::NothingOnSale(o, tables)) << "neither is sold any more";
    o.vehicles[5] = 1;
    EXPECT_FALSE(Ownership::NothingOnSale(o, tables)) << "the van's last level is";
}

}  // namespace
