#pragma once
// Picks the autoplay courier's next delivery goal from what it sees, in this order:
//  1. during the tutorial, the guided customer: serve it, or fetch its food (the bin first when
//     three other loads fill the bag);
//  2. the nearest customer whom the carried food serves;
//     then, while an ad is ready, the nearest VIP investor or speed-up bicycle, to take its ad;
//  3. with room in the bag, the food the most waiting customers want, from its nearest pickup;
//  4. a full bag that nobody it serves waits for: the nearest bin (a bag with room waits);
//  5. nobody waiting, an empty bag and the tutorial not begun: the nearest pickup, which starts it.
// Goals the caller has dropped are passed over, so a place it cannot reach is not chosen again.
#include <functional>
#include <string>

#include "autoplay/CitySnapshot.h"
#include "autoplay/DeliveryGoal.h"

class GoalChooser {
public:
    // True for a goal key the courier gave up on and should not try again yet.
    using Dropped = std::function<bool(const std::string& key)>;

    [[nodiscard]] static DeliveryGoal Choose(const CitySnapshot& seen, const Dropped& dropped);

private:
    [[nodiscard]] static DeliveryGoal ForGuided(const CitySnapshot& seen, const WaitingCustomer& guided,
                                                const Dropped& dropped);
    [[nodiscard]] static DeliveryGoal NearestServable(const CitySnapshot& seen, const Dropped& dropped);
    [[nodiscard]] static DeliveryGoal MostWantedFetch(const CitySnapshot& seen, const Dropped& dropped);
    [[nodiscard]] static DeliveryGoal FetchFood(const CitySnapshot& seen, FoodType food,
                                                const Dropped& dropped);
    [[nodiscard]] static DeliveryGoal NearestAdOffer(const CitySnapshot& seen, const Dropped& dropped);
    [[nodiscard]] static DeliveryGoal NearestBin(const CitySnapshot& seen, const Dropped& dropped);
};
