#pragma once
// When the autoplay courier watches a rewarded ad, as a player who likes them would. Only while
// the ad network has an ad ready (so never with `--ads never`, nor while the network's cap holds
// ads back), and only through the offers' own buttons:
//  - double coins: whenever its button is on the game screen, since it doubles every payout;
//  - the shop's coins: when the purchase the courier saves its cash for costs more than it holds;
//  - a VIP investor's and a speed-up bicycle's banners: always, for cash or speed at no cost;
//    while an ad is ready and nobody it can serve waits, the courier walks to the nearest of
//    them to open its banner (double coins and the shop come first, being a press away);
//  - a party order's banner: when it carries at least a whole load, which the party buys at once.
// Any other banner or offer panel is closed. While an ad plays, the courier lets go of everything
// and waits for it to end; an ad still on screen after 30 s is closed. An offer pressed once is
// not pressed again for 30 s, so an ad that pays nothing (or does not come) is not chased, and a
// banner still open after its watch button is closed instead. After an ad it had to close, it
// takes none for 30 s.
#include <optional>
#include <string>
#include <vector>

#include "autoplay/CitySnapshot.h"
#include "autoplay/PurchasePolicy.h"

class Scene;

// Which banners' watch buttons to press rather than close them.
struct AdWishes {
    bool party = false, vip = false, speedUp = false;
};

// A sequence of presses that takes an ad offer, and the name it goes by in the log.
struct AdOffer {
    std::string what;
    std::vector<std::string> presses;
};

namespace AdChoices {
inline constexpr const char* kCloseAdvert = "CloseAdvert";

[[nodiscard]] bool AdReady(const Scene& scene);
[[nodiscard]] bool AdvertShowing(const Scene& scene);
// A VIP investor's or a speed-up bicycle's banner shows.
[[nodiscard]] bool BannerOpen();
// The ad offer worth taking now, if any, while `seen.adReady`: `offers` tell whether cash is short.
[[nodiscard]] std::optional<AdOffer> OfferToTake(const CitySnapshot& seen,
                                                 const std::vector<PurchaseOffer>& offers);
// The banners worth watching now, while `seen.adReady`, before the 30 s pause of a watch button
// already pressed.
[[nodiscard]] AdWishes WishesFor(const CitySnapshot& seen);
}  // namespace AdChoices
