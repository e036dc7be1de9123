// The run's summary from a small record: exactly its fields, the longest stretch counted from
// the start and to the end, and a hire's payback over the time its employee was seen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "autoplay/RunSummary.h"

namespace {

RunRecord Record() {
    RunRecord r;
    r.endTime = 400.0;
    r.purchases = {{30.0, "district 1.1", 50, Purse::Cash, ItemKind::District},
                   {100.0, "staff level 1", 200, Purse::Cash, ItemKind::Staff},
                   {390.0, "staff level 2", 500, Purse::Cash, ItemKind::Staff}};
    r.hires = {{100.0, 200, 300, true}, {390.0, 500, 40, true}};
    r.deliveries = 20;
    r.districtOrder = {"1", "1.1"};
    r.takings["1"] = {4, 100};
    r.district11At = 30.0;
    return r;
}

TEST(RunSummary, HoldsExactlyItsFieldsWithNullForWhatWasNotReached) {
    const nlohmann::json s = RunSummary::ToJson(Record());
    std::set<std::string> keys;
    for (const auto& [key, value] : s.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"purchases", "deliveriesPerMinute", "longestWithoutPurchase",
                                           "district11At", "allDistrictsAt", "allVehiclesAt", "everythingAt",
                                           "cashPerDeliveryByDistrict", "hirePaybackMinutes"}));
    EXPECT_EQ(
        s.at("purchases").at(1),
        (nlohmann::json{{"time", 100.0}, {"what", "staff level 1"}, {"price", 200}, {"purse", "cash"}}));
    EXPECT_EQ(s.at("deliveriesPerMinute"), 3.0);
    EXPECT_EQ(s.at("district11At"), 30.0);
    EXPECT_TRUE(s.at("everythingAt").is_null());
    EXPECT_EQ(s.at("cashPerDeliveryByDistrict"),
              nlohmann::json::parse(R"([{"district": "1", "cash": 25.0, "deliveries": 4},
                                        {"district": "1.1", "cash": null, "deliveries": 0}])"));
    // 300 cash in the 5 minutes seen: 60 a minute pays 200 back in 3.33 minutes; the last hire
    // was seen for 10 s only.
    EXPECT_EQ(s.at("hirePaybackMinutes"), nlohmann::json::parse("[3.33, null]"));
}

TEST(RunSummary, TheLongestStretchRunsFromTheStartAndToTheEndOrToWhenNothingWasLeft) {
    RunRecord r = Record();
    EXPECT_DOUBLE_EQ(RunSummary::LongestWithoutPurchase(r), 290.0) << "100 to 390";
    r.purchases.pop_back();
    EXPECT_DOUBLE_EQ(RunSummary::LongestWithoutPurchase(r), 300.0) << "100 to the end";
    r.soldOutAt = 100.0;
    EXPECT_DOUBLE_EQ(RunSummary::LongestWithoutPurchase(r), 70.0) << "nothing to buy after 100";
    r.purchases.clear();
    r.soldOutAt.reset();
    EXPECT_DOUBLE_EQ(RunSummary::LongestWithoutPurchase(r), 400.0) << "nothing bought at all";
}

}  // namespace
