// The hub's six upgrade rows: what each advertises, what a press buys or refuses, and the
// intro check that only the staff rows run.
#include <gtest/gtest.h>

#include "presentation/UiStyle.h"
#include "progression/HubFixture.h"
#include "staff/StaffEmploye.h"
#include "staff/StaffHandler.h"

namespace {

using Table = std::vector<CapacityUpgradeClass> UpgradeTables::*;
using Label = Ref<Text> HubScreen::*;

// One upgrade row as data. The level, table and currency pointers are applied to data() and the
// label pointers to ui().hub, so the same test body can serve the player's and the staff's rows.
struct RowCase {
    const char* button;
    const char* tab;
    // Counts the levels bought. It is also the index of the next one in the table: 0 shows "LVL 1"
    // and sells the first entry, and a count equal to the table's size shows "MAX".
    PrefInt DataHandler::*level;
    Table table;
    PrefInt DataHandler::*currency;
    Label levelText, valueText, priceText;
    // Appended straight to the number, so the leading space belongs to it: 8 and " Items" give "8
    // Items".
    const char* suffix;
};

// Tests pick rows by position: 0 is the carrying row, 1 and 2 are the player's other rows, 3 to 5
// the staff's. Keep this order when adding one.
const RowCase kRows[] = {
    {"CarryingCapacityUpgradeButton", "PlayerContainsButton", &DataHandler::PlayerCapacityUpgradeInt,
     &UpgradeTables::carryingCapacityListPlayer, &DataHandler::Cash, &HubScreen::carryingLevelText,
     &HubScreen::carryingCapacityText, &HubScreen::carryingPriseText, " Items"},
    {"StaleCapacityUpgradeButton", "PlayerContainsButton", &DataHandler::PlayerStaleTimeUpgradeInt,
     &UpgradeTables::staleTimeListPlayer, &DataHandler::Cash, &HubScreen::staleLevelText,
     &HubScreen::staleCapacityText, &HubScreen::stalePriseText, " SECS"},
    {"CountDownCapacityUpgradeButton", "PlayerContainsButton", &DataHandler::PlayerCoolDownUpgradeInt,
     &UpgradeTables::countDownListPlayer, &DataHandler::Tip, &HubScreen::countDownLevelText,
     &HubScreen::countDownCapacityText, &HubScreen::countDownPriseText, " SECS"},
    {"EmployeeStaffUpgradeButton", "StaffContainsButton", &DataHandler::CurrentEmployeeListStaff,
     &UpgradeTables::employeeListStaff, &DataHandler::Cash, &HubScreen::employeeListStaffLevelText,
     &HubScreen::employeeListCapacityText, &HubScreen::employeeListPriseText, " STAFF"},
    {"StaleTimeStaffUpgradeButton", "StaffContainsButton", &DataHandler::CurrentStaleTimeStaff,
     &UpgradeTables::staleTimeListStaff, &DataHandler::Cash, &HubScreen::staleCapacityStaffLevelText,
     &HubScreen::staleCapacityStaffText, &HubScreen::stalePriseStaffText, " SECS"},
    {"CountDownStaffUpgradeButton", "StaffContainsButton", &DataHandler::CurrentCountDownStaff,
     &UpgradeTables::countDownListStaff, &DataHandler::Tip, &HubScreen::countDownStaffLevelText,
     &HubScreen::countDownCapacityStaffText, &HubScreen::countDownPriseStaffText, " SECS"},
};

// Lets a test set its own prices and amounts, so the numbers it expects don't hang on the game's
// balance.
struct HubUpgrades : HubFixture {
    void Given(const RowCase& r, std::vector<CapacityUpgradeClass> rows) {
        data().*r.table = std::move(rows);
        // Replacing the table leaves the labels as they were, so the rows are filled again to show
        // the new numbers.
        ui().FillHubRows();
    }
    // Checks what a row advertises. An empty value stands for a row at its end: the value label
    // must then be hidden, and its text is not looked at.
    void ExpectLabels(const RowCase& r, const std::string& level, const std::string& value,
                      const std::string& price) {
        EXPECT_EQ(text(ui().hub.*r.levelText), level) << r.button;
        EXPECT_EQ(shown(ui().hub.*r.valueText), !value.empty()) << r.button;
        if (!value.empty()) {
            EXPECT_EQ(text(ui().hub.*r.valueText), value) << r.button;
        }
        EXPECT_EQ(text(ui().hub.*r.priceText), price) << r.button;
    }
    // The game-play counter that a purchase in this row must refresh.
    const Ref<Text>& counter(const RowCase& r) {
        return r.currency == &DataHandler::Cash ? ui().totalCashText : ui().totalTipText;
    }
};

TEST_F(HubUpgrades, CarryingRowBuysWithExactCashThenStopsAtMax) {
    const RowCase& r = kRows[0];
    // Both amounts are added to the base of 5 carried on foot: 5 + 2 = 7, then 5 + 4 = 9, not 7 +
    // 4 = 11.
    Given(r, {{2, 50}, {4, 150}});
    data().Cash = 50;
    Open(r.tab);
    ExpectLabels(r, "LVL 1", "7 Items", "50");

    Press(r.button);
    EXPECT_EQ(data().Cash, 0);
    EXPECT_EQ(data().PlayerCapacityUpgradeInt, 1);
    EXPECT_EQ(player().currentFoodCapacity, 7);
    EXPECT_NE(data().PlayerDataString.get().find("7"), std::string::npos) << "the record is saved at once";
    EXPECT_EQ(sounds(), std::vector<std::string>{"delivery-hub"});
    EXPECT_EQ(text(ui().totalCashText), "0");
    EXPECT_EQ(text(ui().totalCashTextUpgradeScreen), "0");
    // The courier carries 7 now, while the row already advertises the 9 of the level to come.
    ExpectLabels(r, "LVL 2", "9 Items", "150");

    data().Cash = 150;
    Press(r.button);
    EXPECT_EQ(player().currentFoodCapacity, 9);
    ExpectLabels(r, "MAX", "", "MAX");

    // Enough for either level, so the refusal comes from the end of the table and not from the
    // price.
    data().Cash = 1000;
    Press(r.button);
    EXPECT_EQ(toast(), "Max Upgraded!");
    EXPECT_EQ(sounds(), std::vector<std::string>{"button"});
    EXPECT_EQ(data().Cash, 1000);
    // Still the size of the table: a further count would index past its last entry.
    EXPECT_EQ(data().PlayerCapacityUpgradeInt, 2);
}

// Each row pays with its own currency: one short of the price is refused even when the other
// currency would pay ten times over; the exact price buys and refreshes that currency's counters.
TEST_F(HubUpgrades, EveryRowPaysWithItsOwnCurrencyOnly) {
    for (const RowCase& r : kRows) {
        Given(r, {{3, 40}, {6, 80}});
        PrefInt DataHandler::*other =
            r.currency == &DataHandler::Cash ? &DataHandler::Tip : &DataHandler::Cash;
        // One short of 40. The other currency holds 400, so charging the wrong one would show as a
        // purchase, and charging both as a change in the 400.
        data().*r.currency = 39;
        data().*other = 400;
        Open(r.tab);
        Press(r.button);
        EXPECT_EQ(toast(), "Not enough coins!") << r.button;
        EXPECT_EQ(sounds(), std::vector<std::string>{"not-enough-coins"}) << r.button;
        EXPECT_EQ(data().*r.level, 0) << r.button;
        EXPECT_EQ((data().*r.currency).get(), 39) << r.button;
        EXPECT_EQ((data().*other).get(), 400) << r.button;
        // Only the carrying row adds its amount to a base: an amount of 3 reads "8 Items" there
        // but "3 SECS" or "3 STAFF" in the other rows.
        const int base = r.level == &DataHandler::PlayerCapacityUpgradeInt ? 5 : 0;
        ExpectLabels(r, "LVL 1", std::to_string(base + 3) + r.suffix, "40");

        data().*r.currency = 40;
        Press(r.button);
        // Empty means that no toast was added since Press() noted the count, so the refusal just
        // before doesn't leak into this check.
        EXPECT_EQ(toast(), "") << r.button;
        EXPECT_EQ(data().*r.level, 1) << r.button;
        EXPECT_EQ((data().*r.currency).get(), 0) << r.button;
        EXPECT_EQ((data().*other).get(), 400) << r.button;
        EXPECT_EQ(text(counter(r)), "0") << r.button;
        ExpectLabels(r, "LVL 2", std::to_string(base + 6) + r.suffix, "80");
        // Closes the hub, as the next turn opens it again from the game with Open().
        ASSERT_TRUE(Click("DilevryHubBackButton"));
    }
}

// Every tip purchase shows the tips left on all three tip counters, the shop's too: the shop's
// own watch looks at the cash only, which a tip purchase leaves as it was.
TEST_F(HubUpgrades, TipPurchasesRefreshEveryTipCounterTheShopsToo) {
    struct Case {
        const char* button;
        const char* tab;
        Table table;  // null: the bike, priced by its unlock
    };
    const Case cases[] = {
        {"CountDownCapacityUpgradeButton", "PlayerContainsButton", &UpgradeTables::countDownListPlayer},
        {"CountDownStaffUpgradeButton", "StaffContainsButton", &UpgradeTables::countDownListStaff},
        {"BikeUpgradeButton", "VehicleContainsButton", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A null member pointer tests false, so the bike keeps the fixture's own data. The other
        // two rows get a single level costing 40.
        if (c.table) data().*c.table = {{3, 40}};
        // Element 3 is slot 4, the bike, as the vehicle list counts from 0.
        const int price = c.table ? 40 : data().vehicleClass.at(3).unlockCost;
        // The 7 left over differs from both the total before the press and an empty purse, so a
        // counter that was not refreshed, or was merely cleared, can't pass.
        data().Tip = price + 7;
        data().Cash = 500;
        ui().UpdateCoinText();  // every counter, the shop's too, shows the totals before the press
        Open(c.tab);
        Press(c.button);
        ASSERT_EQ(data().Tip, 7);
        // Lets some frames go by before the counters are read, so a stale total written back after
        // the press would show too.
        city.Run(0.1f);
        EXPECT_EQ(text(ui().totalTipText), "7");
        EXPECT_EQ(text(ui().totalTipTextUpgradeScreen), "7");
        EXPECT_EQ(text(ui().offers.totalTipTextShopScreen), "7");
        ASSERT_TRUE(Click("DilevryHubBackButton"));
    }
}

// The vehicle is set directly, with no purchase behind it. Level 0 and 500 cash would otherwise
// buy the first level for 50, so being on a vehicle is the one thing that can refuse the press.
TEST_F(HubUpgrades, CarryingRowOnAVehicleSaysMaxAndChargesNothing) {
    const RowCase& r = kRows[0];
    Given(r, {{2, 50}, {4, 150}});
    data().pd.CurrentVehicle = 2;
    data().Cash = 500;
    Open(r.tab);
    Press(r.button);
    EXPECT_EQ(toast(), "Max Upgraded!");
    EXPECT_EQ(sounds(), std::vector<std::string>{"button"});
    EXPECT_EQ(data().Cash, 500);
    EXPECT_EQ(data().PlayerCapacityUpgradeInt, 0);
}

// Each hire walks into the city with the press itself, not at the next start of the game.
TEST_F(HubUpgrades, EachStaffLevelHiresAtOnce) {
    const RowCase& r = kRows[3];
    // The amounts are totals and not additions: the second level means two employees, not 1 + 2.
    // Each level costs 10, so 100 cash covers all three.
    Given(r, {{1, 10}, {2, 10}, {3, 10}});
    city.Run(StaffHandler::kStartWait * 2.0f);  // the roster has found its blocks
    data().Cash = 100;
    Open(r.tab);
    for (int level = 1; level <= 3; ++level) {
        Press(r.button);
        EXPECT_EQ(data().CurrentEmployeeListStaff, level);
        // No frame runs between the press and these checks, so the hire must have happened inside
        // the press.
        EXPECT_EQ(StaffHandler::inst->employees().size(), static_cast<size_t>(level)) << "at once";
        // Counts the employees in the scene as well, so an entry in the roster without anyone in
        // the city, or a surplus one, is noticed.
        EXPECT_EQ(city.scene.FindObjectsOfType<StaffEmploye>().size(), static_cast<size_t>(level));
    }
    ExpectLabels(r, "MAX", "", "MAX");
}

// The intro check shows the hub's badges once the next carrying level is affordable; a refused
// staff press still runs it, a player press never does.
TEST_F(HubUpgrades, OnlyStaffRowsRunTheHubIntroCheck) {
    struct Case {
        const RowCase* row;
        int introAfter;
    };
    // The carrying row can't simply join this list: Given() would replace the very table the intro
    // check reads, and its price of 1000 would put the next carrying level out of reach.
    for (const Case c : {Case{&kRows[1], 0}, Case{&kRows[2], 0}, Case{&kRows[3], 1}, Case{&kRows[4], 1},
                         Case{&kRows[5], 1}}) {
        // The intro fires once and leaves this at 1, so without the reset the rows after the first
        // staff row would pass whatever they did.
        data().IntroUpgrade = 0;
        data().carryingCapacityListPlayer = {{2, 30}};
        data().PlayerCapacityUpgradeInt = 0;
        // With 40 in each currency the row's own price of 1000 is refused whichever it uses, while
        // the carrying level at 30 stays affordable. So the check has something to show although
        // nothing was bought.
        Given(*c.row, {{1, 1000}});
        data().Cash = 40;
        data().Tip = 40;
        Open(c.row->tab);
        Press(c.row->button);
        EXPECT_EQ(toast(), "Not enough coins!") << c.row->button;
        EXPECT_EQ(data().IntroUpgrade, c.introAfter) << c.row->button;
        ASSERT_TRUE(Click("DilevryHubBackButton"));
    }
}

TEST_F(HubUpgrades, HubOpensOverTheGameAndTabsShowOneListEach) {
    HubScreen& h = ui().hub;
    EXPECT_FALSE(h.dilevryHubScreen->activeSelf());
    ASSERT_TRUE(Click("UpgradeButtonClick"));
    EXPECT_TRUE(h.dilevryHubScreen->activeSelf());
    struct Case {
        const char* tab;
        Ref<GameObject> HubScreen::*list;
        Ref<Image> HubScreen::*button;
    };
    const Case tabs[] = {
        {"StaffContainsButton", &HubScreen::staffScorllView, &HubScreen::staffContainsButton},
        {"VehicleContainsButton", &HubScreen::vehiclesScorllView, &HubScreen::vehiclesContainsButton},
        {"PlayerContainsButton", &HubScreen::playerScorllView, &HubScreen::playerContainsButton}};
    for (const Case& c : tabs) {
        Press(c.tab);
        EXPECT_EQ(sounds(), std::vector<std::string>{"button"}) << c.tab;
        for (const Case& other : tabs) {
            // Both loops bind references into the same array, so equal addresses mean the same
            // tab: the pressed tab's list must be shown and the other two hidden.
            EXPECT_EQ((h.*other.list)->activeSelf(), &other == &c) << c.tab << " / " << other.tab;
            // The open tab is also marked by its button, which alone wears the plain button face
            // colour.
            EXPECT_EQ((h.*other.button)->sprite.color == UiStyle::kButtonFace, &other == &c)
                << c.tab << " / " << other.tab;
        }
    }
    ASSERT_TRUE(Click("DilevryHubBackButton"));
    EXPECT_FALSE(h.dilevryHubScreen->activeSelf());
}

}  // namespace
