#pragma once
// What the autoplay courier sees of the city at one moment, as plain data: where it stands, what
// it carries, who waits for what, where food is picked up and thrown away, and its money. It is
// read from the scene and only ever used to decide; every act goes through the input a player has.
#include <glm/vec3.hpp>
#include <vector>

#include "core/FoodType.h"

class Scene;

struct CarriedEntry {
    FoodType food = FoodType::None;
    int portions = 0;
};

struct WaitingCustomer {
    glm::vec3 position{0.0f};
    FoodType food = FoodType::None;
    int portions = 1;
    bool guided = false;    // the tutorial marks this one
    bool servable = false;  // a touch would serve it from what is carried now
};

struct Pickup {
    glm::vec3 position{0.0f};  // the middle of the pickup area
    FoodType food = FoodType::None;
};

struct CitySnapshot {
    double time = 0.0;  // game seconds
    glm::vec3 courier{0.0f};
    int capacity = 0;  // portions per pickup
    std::vector<CarriedEntry> carried;
    std::vector<WaitingCustomer> customers;  // the courier's own, unserved
    std::vector<Pickup> pickups;             // in open districts
    std::vector<glm::vec3> bins;
    std::vector<glm::vec3> vips;      // VIP investors waiting
    std::vector<glm::vec3> speedUps;  // speed-up bicycles standing
    bool adReady = false;             // an ad would play now, were one asked for
    int cash = 0;
    int tip = 0;
    bool tutorialRunning = false;  // guided customers are still to come
};

namespace CitySnapshots {
// Empty lists for a scene without a courier or a city.
[[nodiscard]] CitySnapshot Read(const Scene& scene);
// What changes from moment to moment (the courier, its bag, the customers and VIP investors, the
// money, whether an ad is ready), leaving
// the pickups and bins, which change only with a purchase, as they are in `seen`.
void ReadLive(const Scene& scene, CitySnapshot& seen);
// The pickups of the open districts, the bins and the speed-up bicycles.
void ReadPlaces(const Scene& scene, CitySnapshot& seen);
// The portions of every carried entry together.
[[nodiscard]] int CarriedPortions(const CitySnapshot& seen);
}  // namespace CitySnapshots
