#pragma once
// Lists what is on sale for the autoplay courier to weigh: the next unlock pad that stands in
// the city, and the hub's rows while the hub's button shows, each with its price from the
// tuning tables and the income it is expected to add (see PurchasePolicy).
#include <vector>

#include "autoplay/PurchasePolicy.h"

class Scene;

namespace PurchaseOffers {
// `incomePerMinute`: the cash a minute the courier earns now, which the shares are of.
[[nodiscard]] std::vector<PurchaseOffer> Read(const Scene& scene, double incomePerMinute);
}  // namespace PurchaseOffers
