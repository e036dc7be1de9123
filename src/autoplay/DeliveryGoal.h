#pragma once
// One thing the autoplay courier sets out to do, as plain data: where it walks and what ends it.
#include <glm/vec3.hpp>
#include <string>

#include "core/FoodType.h"

enum class GoalKind {
    None,   // nothing worth doing: stand still
    Serve,  // walk into a customer whom the carried food serves
    Fetch,  // stand in a pickup area until a load is handed over
    Bin,    // stand at a food bin until nothing is carried
    Pad,    // stand on a district's unlock pad until it sells the district
    Offer,  // stand at a VIP investor or a speed-up bicycle until its ad banner opens
};

struct DeliveryGoal {
    GoalKind kind = GoalKind::None;
    glm::vec3 where{0.0f};
    FoodType food = FoodType::None;  // Serve and Fetch
    // Names the goal in the log and in the list of dropped goals, e.g. "fetch HotDog at (3, -12)".
    std::string key;
};

namespace DeliveryGoals {
// "serve HotDog at (3, -12)": the place rounded to whole units, so a goal found again in the
// next frame has the same key.
[[nodiscard]] std::string KeyOf(GoalKind kind, FoodType food, glm::vec3 where);
}  // namespace DeliveryGoals
