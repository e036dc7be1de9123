// The autoplay courier's choice of what to do next, from small made-up views of the city.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "autoplay/GoalChooser.h"

namespace {

// Small hand-built snapshots go into GoalChooser::Choose, and the kind and place of the goal that
// comes back are compared with what each case expects. City() supplies the pickups and the bin,
// Wants() the customers, and each test adds the bag and the flags it is about. The predicate
// passed to Choose tells by a goal's key whether that goal was dropped: the table tests answer no
// to every key, while the last test answers from a set it fills between calls.
constexpr glm::vec3 kNear{2.0f, 0.0f, 0.0f}, kMid{6.0f, 0.0f, 0.0f}, kFar{12.0f, 0.0f, 0.0f};

// Ice cream and the bin share kFar, so the place alone cannot tell a fetch of ice cream from a
// trip to the bin; the kind has to be checked with it. Coffee is the nearest pickup, which lets a
// case show that distance alone does not decide.
CitySnapshot City() {
    CitySnapshot seen;
    seen.pickups = {{kMid, FoodType::HotDog}, {kFar, FoodType::IceCream}, {kNear, FoodType::Coffee}};
    seen.bins = {kFar};
    return seen;
}

// Whether the bag serves this customer is set by hand, so a case must keep it in step with what it
// carries. The two flags go into the struct in the opposite order to the parameters, and as both
// are bool a mix-up would still compile.
WaitingCustomer Wants(FoodType food, glm::vec3 at, bool servable = false, bool guided = false) {
    return {at, food, 1, guided, servable};
}

struct Case {
    const char* name;
    std::vector<CarriedEntry> carried;
    std::vector<WaitingCustomer> customers;
    bool tutorialRunning;
    GoalKind kind;
    glm::vec3 where;
};

TEST(GoalChooser, PicksTheGuidedCustomerThenTheNearestServedThenTheMostWantedFood) {
    // In the cases below three entries make a full bag, even when two are of the same food, and
    // one entry leaves room.
    const CarriedEntry hotDogs{FoodType::HotDog, 5}, coffee{FoodType::Coffee, 5},
        iceCream{FoodType::IceCream, 5};
    const std::vector<Case> cases{
        {"the guided customer's food is fetched before a nearer served customer",
         {hotDogs},
         {Wants(FoodType::HotDog, kNear, true), Wants(FoodType::IceCream, kMid, false, true)},
         true,
         GoalKind::Fetch,
         kFar},
        {"a full bag that cannot serve the guided customer goes to the bin",
         {hotDogs, hotDogs, coffee},
         {Wants(FoodType::IceCream, kMid, false, true)},
         true,
         GoalKind::Bin,
         kFar},
        {"the nearest of the customers the bag serves",
         {hotDogs},
         {Wants(FoodType::HotDog, kFar, true), Wants(FoodType::HotDog, kMid, true)},
         false,
         GoalKind::Serve,
         kMid},
        {"the food most customers want, not the nearest pickup's",
         {},
         {Wants(FoodType::Coffee, kMid), Wants(FoodType::IceCream, kNear), Wants(FoodType::IceCream, kMid)},
         false,
         GoalKind::Fetch,
         kFar},
        {"a full bag nobody it serves waits for goes to the bin",
         {hotDogs, coffee, iceCream},
         {Wants(FoodType::Pizza, kMid)},
         false,
         GoalKind::Bin,
         kFar},
        {"a bag with room waits for customers rather than throwing food away",
         {hotDogs},
         {},
         false,
         GoalKind::None,
         {}},
        {"nobody waiting at the start of the tutorial: the nearest pickup opens it",
         {},
         {},
         true,
         GoalKind::Fetch,
         kNear},
    };
    for (const Case& c : cases) {
        CitySnapshot seen = City();
        seen.carried = c.carried;
        seen.customers = c.customers;
        seen.tutorialRunning = c.tutorialRunning;
        const DeliveryGoal goal = GoalChooser::Choose(seen, [](const std::string&) { return false; });
        EXPECT_EQ(goal.kind, c.kind) << c.name;
        // A goal of kind None has no place to go to, so the empty vector in that row is only a
        // filler.
        if (c.kind != GoalKind::None) {
            EXPECT_EQ(goal.where, c.where) << c.name;
        }
    }
}

// With an ad ready, a VIP investor or a speed-up bicycle is walked to, the nearer first, once
// nobody the bag serves waits; without one they are left alone.
TEST(GoalChooser, WithAnAdReadyTheNearestAdOfferComesAfterTheCustomersServed) {
    struct AdCase {
        const char* name;
        bool adReady;
        std::vector<WaitingCustomer> customers;
        GoalKind kind;
        glm::vec3 where;
    };
    // The bag holds hot dogs in every row, with the VIP at kFar and the bicycle at kMid. So the
    // first row expects kMid, the second serves at kFar although the bicycle is nearer, and the
    // third passes both offers over and fetches coffee at kNear.
    const AdCase cases[] = {
        {"the nearer of a VIP and a bicycle", true, {}, GoalKind::Offer, kMid},
        {"a customer served first", true, {Wants(FoodType::HotDog, kFar, true)}, GoalKind::Serve, kFar},
        {"no ad ready: food for the waiting", false, {Wants(FoodType::Coffee, kFar)}, GoalKind::Fetch, kNear},
    };
    for (const AdCase& c : cases) {
        CitySnapshot seen = City();
        seen.carried = {{FoodType::HotDog, 5}};
        seen.vips = {kFar};
        seen.speedUps = {kMid};
        seen.adReady = c.adReady;
        seen.customers = c.customers;
        const DeliveryGoal goal = GoalChooser::Choose(seen, [](const std::string&) { return false; });
        EXPECT_EQ(goal.kind, c.kind) << c.name;
        EXPECT_EQ(goal.where, c.where) << c.name;
    }
}

// A goal the courier gave up on is passed over until it may be tried again.
TEST(GoalChooser, ADroppedGoalIsPassedOverForTheNextBest) {
    CitySnapshot seen = City();
    seen.carried = {{FoodType::HotDog, 5}};
    seen.customers = {Wants(FoodType::HotDog, kNear, true), Wants(FoodType::HotDog, kFar, true)};
    std::set<std::string> dropped;
    // The set is captured by reference, so a key inserted later counts in the next call without a
    // new predicate.
    const auto isDropped = [&dropped](const std::string& key) { return dropped.contains(key); };
    const DeliveryGoal first = GoalChooser::Choose(seen, isDropped);
    ASSERT_EQ(first.where, kNear);
    dropped.insert(first.key);
    const DeliveryGoal second = GoalChooser::Choose(seen, isDropped);
    EXPECT_EQ(second.kind, GoalKind::Serve);
    EXPECT_EQ(second.where, kFar);
    dropped.insert(second.key);
    // With both customers dropped there is no one left to serve or fetch for, and a bag of one
    // entry has room, so the bin is not chosen either.
    EXPECT_EQ(GoalChooser::Choose(seen, isDropped).kind, GoalKind::None) << "nothing else to do but wait";
}

}  // namespace
