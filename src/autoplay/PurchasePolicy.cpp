/*
 * Takes the best offer of each purse, cash before tips, and returns a copy of the first one its
 * own purse can pay for; a purse that is short never falls back to a cheaper offer.
 */
#include "autoplay/PurchasePolicy.h"

#include <algorithm>

const PurchaseOffer* PurchasePolicy::BestIn(const std::vector<PurchaseOffer>& offers, Purse purse) {
    const PurchaseOffer* best = nullptr;
    bool othersLeft = false;
    for (const PurchaseOffer& o : offers) {
        if (o.purse != purse || o.secondsRow || o.price <= 0 || o.gainPerMinute <= 0.0) continue;
        othersLeft = true;
        // The strict comparison keeps the earlier offer on a tie.
        if (!best || o.gainPerMinute / o.price > best->gainPerMinute / best->price) best = &o;
    }
    if (othersLeft) return best;
    // Nothing that raises the income is left in this purse (or nothing adds any): the seconds
    // rows, the cheapest first.
    for (const PurchaseOffer& o : offers) {
        if (o.purse != purse || !o.secondsRow || o.price <= 0) continue;
        if (!best || o.price < best->price) best = &o;
    }
    return best;
}

std::optional<PurchaseOffer> PurchasePolicy::Choose(const std::vector<PurchaseOffer>& offers, int cash,
                                                    int tip) {
    for (const auto& [purse, money] : {std::pair{Purse::Cash, cash}, std::pair{Purse::Tip, tip}}) {
        const PurchaseOffer* best = BestIn(offers, purse);
        if (best && best->price <= money) return *best;
    }
    return std::nullopt;
}

double PurchasePolicy::CapacityShare(int from, int to, int useful) noexcept {
    // The floor of 1 keeps the divisor above zero. From 4 to 8 portions with 6 useful gives (6 -
    // 4) / 4 = 0.5.
    useful = std::max(useful, 1);
    const int a = std::clamp(from, 1, useful);
    const int b = std::clamp(to, 1, useful);
    return static_cast<double>(b - a) / a;
}
