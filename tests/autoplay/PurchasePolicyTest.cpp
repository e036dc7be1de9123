// What the autoplay courier buys: the most added income per price in each purse, saving for it
// while short, and the seconds rows only once nothing else is left in their purse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/PurchasePolicy.h"

namespace {

// Made-up offers and two purse balances go into PurchasePolicy::Choose, and the name of the offer
// it picks is compared with the expected one. This helper leaves the last two optional fields of
// an offer empty, so the choice rests on purse, price, gain and the seconds mark. A separate test
// checks the share of capacity gained, with plain numbers.
PurchaseOffer Offer(const char* what, Purse purse, int price, double gain, bool seconds = false) {
    return {what, purse, price, gain, seconds, std::nullopt, std::nullopt};
}

struct Case {
    const char* name;
    std::vector<PurchaseOffer> offers;
    int cash, tip;
    // Empty means nothing is bought now, whether because the purse is saving, the offer adds
    // nothing or there is none.
    std::optional<std::string> bought;
};

TEST(PurchasePolicy, BuysTheMostIncomePerPriceAndSavesForItWhileShort) {
    const PurchaseOffer district = Offer("district 2", Purse::Cash, 300, 30.0);       // 0.1 a cash
    const PurchaseOffer carrying = Offer("carrying level 2", Purse::Cash, 120, 6.0);  // 0.05
    const PurchaseOffer stale = Offer("stale time level 1", Purse::Cash, 10, 0.0, true);
    const PurchaseOffer bike = Offer("Bike", Purse::Tip, 150, 15.0);
    const PurchaseOffer countdown = Offer("countdown level 1", Purse::Tip, 20, 0.0, true);
    // In the saving case 200 cash would cover the carrying level at 120, but the district at 300
    // is the better value, so nothing is bought. In the tips case 100 cash is short of the
    // district while 200 in tips covers the Bike at 150.
    const std::vector<Case> cases{
        {"the better value first", {carrying, district}, 400, 0, "district 2"},
        {"saving for the better value rather than buying the worse",
         {carrying, district},
         200,
         0,
         std::nullopt},
        {"a seconds row waits while anything else is left", {district, stale}, 100, 0, std::nullopt},
        {"the seconds rows once nothing else is left", {stale, bike}, 100, 0, "stale time level 1"},
        {"tips buy on their own while cash saves", {district, bike, countdown}, 100, 200, "Bike"},
        {"an offer that adds nothing is not bought",
         {Offer("Skateboard", Purse::Cash, 50, -3.0)},
         100,
         0,
         std::nullopt},
        {"nothing on sale", {}, 1000, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PurchaseOffer> chosen = PurchasePolicy::Choose(c.offers, c.cash, c.tip);
        EXPECT_EQ(chosen ? std::optional<std::string>(chosen->what) : std::nullopt, c.bought) << c.name;
    }
}

// Both capacities are capped at the useful amount before they are compared, and the difference is
// divided by the old one: from 10 to 20 counts as 10 to 12, and 2 / 10 gives 0.2.
TEST(PurchasePolicy, CapacityCountsOnlyUpToWhatABagUses) {
    constexpr int kUseful = 12;  // portions the open city asks for at once
    EXPECT_DOUBLE_EQ(PurchasePolicy::CapacityShare(5, 10, kUseful), 1.0);
    EXPECT_DOUBLE_EQ(PurchasePolicy::CapacityShare(10, 20, kUseful), 0.2) << "12 of the 20 count";
    EXPECT_DOUBLE_EQ(PurchasePolicy::CapacityShare(12, 23, kUseful), 0.0);
    EXPECT_DOUBLE_EQ(PurchasePolicy::CapacityShare(11, 6, kUseful), -5.0 / 11.0)
        << "a vehicle may carry less";
}

}  // namespace
