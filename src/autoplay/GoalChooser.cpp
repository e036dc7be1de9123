#include "autoplay/GoalChooser.h"

#include <array>
#include <cmath>
#include <limits>

#include "delivery/FactoryHandler.h"

namespace {

float Distance(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

DeliveryGoal Make(GoalKind kind, glm::vec3 where, FoodType food = FoodType::None) {
    return {kind, where, food, DeliveryGoals::KeyOf(kind, food, where)};
}

bool BagFull(const CitySnapshot& seen) {
    return seen.carried.size() >= FactoryHandler::kMaxCarriedEntries;
}

}  // namespace

DeliveryGoal GoalChooser::Choose(const CitySnapshot& seen, const Dropped& dropped) {
    const WaitingCustomer* guided = nullptr;
    for (const WaitingCustomer& c : seen.customers) {
        if (c.guided &&
            (!guided || Distance(c.position, seen.courier) < Distance(guided->position, seen.courier)))
            guided = &c;
    }
    if (guided) {
        if (DeliveryGoal goal = ForGuided(seen, *guided, dropped); goal.kind != GoalKind::None) return goal;
    }
    if (DeliveryGoal goal = NearestServable(seen, dropped); goal.kind != GoalKind::None) return goal;
    if (!BagFull(seen)) {
        if (DeliveryGoal goal = MostWantedFetch(seen, dropped); goal.kind != GoalKind::None) return goal;
    }
    // A bag with room waits for customers to come; only a full one is emptied.
    if (BagFull(seen)) {
        if (DeliveryGoal goal = NearestBin(seen, dropped); goal.kind != GoalKind::None) return goal;
    }
    if (seen.customers.empty() && seen.carried.empty() && seen.tutorialRunning) {
        const Pickup* nearest = nullptr;
        for (const Pickup& p : seen.pickups) {
            if (dropped(DeliveryGoals::KeyOf(GoalKind::Fetch, p.food, p.position))) continue;
            if (!nearest || Distance(p.position, seen.courier) < Distance(nearest->position, seen.courier))
                nearest = &p;
        }
        if (nearest) return Make(GoalKind::Fetch, nearest->position, nearest->food);
    }
    return {};
}

DeliveryGoal GoalChooser::ForGuided(const CitySnapshot& seen, const WaitingCustomer& guided,
                                    const Dropped& dropped) {
    if (guided.servable) {
        DeliveryGoal goal = Make(GoalKind::Serve, guided.position, guided.food);
        if (!dropped(goal.key)) return goal;
    }
    if (BagFull(seen)) return NearestBin(seen, dropped);
    return FetchFood(seen, guided.food, dropped);
}

DeliveryGoal GoalChooser::NearestServable(const CitySnapshot& seen, const Dropped& dropped) {
    DeliveryGoal best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const WaitingCustomer& c : seen.customers) {
        if (!c.servable) continue;
        const float d = Distance(c.position, seen.courier);
        if (d >= bestDistance) continue;
        DeliveryGoal goal = Make(GoalKind::Serve, c.position, c.food);
        if (dropped(goal.key)) continue;
        best = std::move(goal);
        bestDistance = d;
    }
    return best;
}

// Foods are ranked by how many unserved customers want them; a tie goes to the nearer pickup.
DeliveryGoal GoalChooser::MostWantedFetch(const CitySnapshot& seen, const Dropped& dropped) {
    std::array<int, kFoodTypeCount> wanted{};
    for (const WaitingCustomer& c : seen.customers) {
        const int index = FoodIndex(c.food);
        if (!c.servable && index > 0 && index < kFoodTypeCount) ++wanted[static_cast<size_t>(index)];
    }
    DeliveryGoal best;
    int bestCount = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int index = 1; index < kFoodTypeCount; ++index) {
        const int count = wanted[static_cast<size_t>(index)];
        if (count == 0 || count < bestCount) continue;
        DeliveryGoal goal = FetchFood(seen, static_cast<FoodType>(index), dropped);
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
    DeliveryGoal best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Pickup& p : seen.pickups) {
        if (p.food != food) continue;
        const float d = Distance(p.position, seen.courier);
        if (d >= bestDistance) continue;
        DeliveryGoal goal = Make(GoalKind::Fetch, p.position, food);
        if (dropped(goal.key)) continue;
        best = std::move(goal);
        bestDistance = d;
    }
    return best;
}

DeliveryGoal GoalChooser::NearestBin(const CitySnapshot& seen, const Dropped& dropped) {
    DeliveryGoal best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& bin : seen.bins) {
        const float d = Distance(bin, seen.courier);
        if (d >= bestDistance) continue;
        DeliveryGoal goal = Make(GoalKind::Bin, bin);
        if (dropped(goal.key)) continue;
        best = std::move(goal);
        bestDistance = d;
    }
    return best;
}
