/*
 * Turns a snapshot and the caller's test for dropped goals into one goal, or a goal of kind None
 * when nothing fits. Choose tries its sources in turn and returns the first real goal, so the
 * order of its statements is the order of priority. The sources share Nearest, which builds
 * candidates from a list, passes over dropped ones and keeps the closest on the ground plane.
 * Nothing is stored between calls, so a goal stays chosen only while the next snapshot leads to it
 * again.
 */
#include "autoplay/GoalChooser.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "delivery/FactoryHandler.h"

namespace {

float Distance(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

DeliveryGoal Make(GoalKind kind, glm::vec3 where, FoodType food = FoodType::None) {
    return {kind, where, food, DeliveryGoals::KeyOf(kind, food, where)};
}

// What counts is the number of entries, whatever portions they hold.
bool BagFull(const CitySnapshot& seen) {
    return seen.carried.size() >= FactoryHandler::kMaxCarriedEntries;
}

// The goal nearest to `from` among those `make` gives for `items` (nothing for an item that
// offers none) and the caller has not dropped.
template <class T, class Make>
DeliveryGoal Nearest(const std::vector<T>& items, glm::vec3 from, Make make,
                     const GoalChooser::Dropped& dropped) {
    DeliveryGoal best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const T& item : items) {
        std::optional<DeliveryGoal> goal = make(item);
        if (!goal) continue;
        const float d = Distance(goal->where, from);
        // The distance is tested first, so the caller's test runs only for a candidate that would
        // win. At equal distance the earlier item stays.
        if (d >= bestDistance || dropped(goal->key)) continue;
        best = std::move(*goal);
        bestDistance = d;
    }
    return best;
}

}  // namespace

DeliveryGoal GoalChooser::Choose(const CitySnapshot& seen, const Dropped& dropped) {
    const WaitingCustomer* guided = nullptr;
    for (const WaitingCustomer& c : seen.customers) {
        if (c.guided &&
            (!guided || Distance(c.position, seen.courier) < Distance(guided->position, seen.courier)))
            guided = &c;
    }
    // A None from ForGuided, as when every pickup of the guided food is dropped, lets the ordinary
    // goals below have their turn.
    if (guided) {
        if (DeliveryGoal goal = ForGuided(seen, *guided, dropped); goal.kind != GoalKind::None) return goal;
    }
    if (DeliveryGoal goal = NearestServable(seen, dropped); goal.kind != GoalKind::None) return goal;
    if (DeliveryGoal goal = NearestAdOffer(seen, dropped); goal.kind != GoalKind::None) return goal;
    // A bag with room is filled with what is wanted, or waits for customers to come; only a full
    // one is emptied.
    if (DeliveryGoal goal = BagFull(seen) ? NearestBin(seen, dropped) : MostWantedFetch(seen, dropped);
        goal.kind != GoalKind::None)
        return goal;
    // With no customers MostWantedFetch finds no demand and gives None, so this case alone takes a
    // pickup for its nearness, whatever its food.
    if (seen.customers.empty() && seen.carried.empty() && seen.tutorialRunning) {
        return Nearest(
            seen.pickups, seen.courier,
            [](const Pickup& p) { return std::optional(Make(GoalKind::Fetch, p.position, p.food)); },
            dropped);
    }
    return {};
}

DeliveryGoal GoalChooser::ForGuided(const CitySnapshot& seen, const WaitingCustomer& guided,
                                    const Dropped& dropped) {
    // A serve that was dropped falls through to the bin or to another fetch of the same food.
    if (guided.servable) {
        DeliveryGoal goal = Make(GoalKind::Serve, guided.position, guided.food);
        if (!dropped(goal.key)) return goal;
    }
    if (BagFull(seen)) return NearestBin(seen, dropped);
    return FetchFood(seen, guided.food, dropped);
}

DeliveryGoal GoalChooser::NearestServable(const CitySnapshot& seen, const Dropped& dropped) {
    return Nearest(
        seen.customers, seen.courier,
        [](const WaitingCustomer& c) {
            return c.servable ? std::optional(Make(GoalKind::Serve, c.position, c.food)) : std::nullopt;
        },
        dropped);
}

// Foods are ranked by how many unserved customers want them; a tie goes to the nearer pickup.
DeliveryGoal GoalChooser::MostWantedFetch(const CitySnapshot& seen, const Dropped& dropped) {
    std::array<int, kFoodTypeCount> wanted{};
    for (const WaitingCustomer& c : seen.customers) {
        const int index = FoodIndex(c.food);
        // A servable customer adds no demand, since the bag already holds what it wants; one can
        // still be in the list here when its serve goal was dropped.
        if (!c.servable && index > 0 && index < kFoodTypeCount) ++wanted[static_cast<size_t>(index)];
    }
    DeliveryGoal best;
    int bestCount = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int index = 1; index < kFoodTypeCount; ++index) {
        const int count = wanted[static_cast<size_t>(index)];
        // An equal count must go on to the distance test below. With counts 2, 3, 3 and pickups 5,
        // 9 and 7 away, the first food leads, the second replaces it by count, and the third wins
        // the tie by being nearer.
        if (count == 0 || count < bestCount) continue;
        DeliveryGoal goal = FetchFood(seen, static_cast<FoodType>(index), dropped);
        // Skipping before bestCount is raised keeps a much wanted food without a usable pickup
        // from shutting out a less wanted one.
        if (goal.kind == GoalKind::None) continue;
        const float d = Distance(goal.where, seen.courier);
        if (count == bestCount && d >= bestDistance) continue;
        best = std::move(goal);
        bestCount = count;
        bestDistance = d;
    }
    return best;
}

DeliveryGoal GoalChooser::FetchFood(const CitySnapshot& seen, FoodType food, const Dropped& dropped) {
    return Nearest(
        seen.pickups, seen.courier,
        [food](const Pickup& p) {
            return p.food == food ? std::optional(Make(GoalKind::Fetch, p.position, food)) : std::nullopt;
        },
        dropped);
}

DeliveryGoal GoalChooser::NearestAdOffer(const CitySnapshot& seen, const Dropped& dropped) {
    if (!seen.adReady) return {};
    const auto make = [](glm::vec3 at) { return std::optional(Make(GoalKind::Offer, at)); };
    DeliveryGoal vip = Nearest(seen.vips, seen.courier, make, dropped);
    DeliveryGoal bike = Nearest(seen.speedUps, seen.courier, make, dropped);
    if (vip.kind == GoalKind::None) return bike;
    if (bike.kind == GoalKind::None) return vip;
    // Both are real goals by now, and a tie goes to the VIP investor.
    return Distance(vip.where, seen.courier) <= Distance(bike.where, seen.courier) ? vip : bike;
}

DeliveryGoal GoalChooser::NearestBin(const CitySnapshot& seen, const Dropped& dropped) {
    return Nearest(
        seen.bins, seen.courier, [](glm::vec3 bin) { return std::optional(Make(GoalKind::Bin, bin)); },
        dropped);
}
