/*
 * Builds the text key by which a goal is recognised again, from a verb for its kind, its food if
 * it has one, and its rounded place.
 */
#include "autoplay/DeliveryGoal.h"

#include <cmath>

namespace {

const char* VerbOf(GoalKind kind) {
    switch (kind) {
        case GoalKind::Serve:
            return "serve";
        case GoalKind::Fetch:
            return "fetch";
        case GoalKind::Bin:
            return "empty the bag at the bin";
        case GoalKind::Pad:
            return "buy the pad";
        case GoalKind::Offer:
            return "take the ad offer";
        case GoalKind::None:
            break;
    }
    return "wait";
}

}  // namespace

namespace DeliveryGoals {

std::string KeyOf(GoalKind kind, FoodType food, glm::vec3 where) {
    std::string key = VerbOf(kind);
    if (food != FoodType::None) key += " " + FoodTypeName(food);
    // Halves round away from zero and y is left out: (2.6, -12.4) gives (3, -12).
    key += " at (" + std::to_string(std::lround(where.x)) + ", " + std::to_string(std::lround(where.z)) + ")";
    return key;
}

}  // namespace DeliveryGoals
