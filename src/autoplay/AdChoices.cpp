/*
 * Turns a city snapshot and the live UI into ad decisions: which offer to press for and which
 * banners to watch. AdReady feeds the snapshot's adReady flag, and OfferToTake and WishesFor do
 * nothing while that flag is false. The UI and ad manager singletons may be null, which reads as
 * nothing on offer.
 */
#include "autoplay/AdChoices.h"

#include <algorithm>
#include <limits>

#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/AdsMode.h"
#include "platform/LocalAdNetwork.h"
#include "rewards/AdManager.h"

namespace {

bool Showing(const Ref<GameObject>& o) {
    return o && o->activeInHierarchy();
}

// The cash purse saves for its next purchase: the one the policy would buy with cash to spare.
bool CashShort(const std::vector<PurchaseOffer>& offers, int cash) {
    const std::optional<PurchaseOffer> next =
        PurchasePolicy::Choose(offers, std::numeric_limits<int>::max(), 0);
    return next && next->purse == Purse::Cash && next->price > cash;
}

bool DoubleCoinsOffered(const UIManager& ui) {
    return Showing(ui.gameplayAdScreen) && ui.offers.coin2XAdBtn && ui.offers.timeIntervalOf2XCoin <= 0.0f &&
           ui.dummyTime2XCoin <= 0.0f;
}

}  // namespace

namespace AdChoices {

bool AdReady(const Scene& scene) {
    const AdManager* ads = AdManager::instance.get();
    if (!ads || AdvertShowing(scene)) return false;
    // Without an AdsMode service the network alone decides.
    if (const AdsMode* mode = scene.Service<AdsMode>(); mode && *mode == AdsMode::Never) return false;
    return ads->RewardedAdReady();
}

bool AdvertShowing(const Scene& /*scene*/) {
    const AdManager* ads = AdManager::instance.get();
    // Any other kind of network yields null here, so its adverts count as not showing.
    const auto* network = ads ? dynamic_cast<const LocalAdNetwork*>(ads->network.get()) : nullptr;
    return network && network->showingAdvert();
}

bool BannerOpen() {
    const UIManager* ui = UIManager::Instance.get();
    return ui && (Showing(ui->vipAdPanel) || Showing(ui->speedUpAdPanel));
}

std::optional<AdOffer> OfferToTake(const CitySnapshot& seen, const std::vector<PurchaseOffer>& offers) {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui || !seen.adReady) return std::nullopt;
    if (DoubleCoinsOffered(*ui))
        return AdOffer{"double coins", {"GamePlay2XCoinsClick", "WatchAdFor2XCoins"}};
    if (Showing(ui->gameplayShopScreen) && CashShort(offers, seen.cash))
        return AdOffer{"shop coins", {"ShopButtonClick", "ShowAdsForCoin", "ShopButtonBackClick"}};
    return std::nullopt;
}

AdWishes WishesFor(const CitySnapshot& seen) {
    if (!seen.adReady) return {};
    // The floor of 1 keeps empty hands from passing as a full load when capacity is 0.
    return {CitySnapshots::CarriedPortions(seen) >= std::max(seen.capacity, 1), true, true};
}

}  // namespace AdChoices
