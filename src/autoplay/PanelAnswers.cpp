/*
 * Looks through the screens that can cover play and names the button that answers the first one
 * showing. The order of the checks is the order of priority, and a call gives at most one button,
 * so screens showing together take several calls. It only reads the panels; pressing is left to
 * the caller.
 */
#include "autoplay/PanelAnswers.h"

#include <utility>

#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "presentation/Rating.h"
#include "rewards/OfflineIncomeHandler.h"

namespace {

bool Showing(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

struct Banner {
    const Ref<GameObject>* panel;
    const char* watch;
    const char* close;
    bool wanted;
};

}  // namespace

namespace PanelAnswers {

std::optional<std::string> ButtonFor(const Scene& scene, bool ownInUse, AdWishes wishes) {
    if (const OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get(); income && income->PanelOpen())
        return "OfflineINcomeNoThanksClick";
    for (const Rating* rating : scene.FindObjectsOfType<Rating>()) {
        if (Showing(rating->ratingBox)) return "NotNow";
    }
    // Without the UI manager only the offline income and the rating prompt can be answered.
    const UIManager* ui = UIManager::Instance.get();
    if (!ui) return std::nullopt;
    const Banner banners[] = {
        {&ui->partyOrderAdPanel, "PartyOrderShowAds", "PartyOrderBannerClose", wishes.party},
        {&ui->vipAdPanel, "VipShowAds", "VipBannerClose", wishes.vip},
        {&ui->speedUpAdPanel, "SpeedUpCycleShowAds", "SpeedUpCycleBannerClose", wishes.speedUp},
    };
    for (const Banner& b : banners) {
        // A showing banner is answered either way, by its watch button or its close button, so an
        // unwanted ad does not hold up play.
        if (Showing(*b.panel)) return b.wanted ? b.watch : b.close;
    }
    const std::pair<const Ref<GameObject>*, const char*> closes[] = {
        {&ui->offers.autoRefillPanel, "AutoRefillBackClick"},
        {&ui->offers.superDeliveryPanel, "SuperDeliveryBackButton"},
        {&ui->mapScreen, "MapCloseButtonClick"},
    };
    for (const auto& [panel, button] : closes) {
        if (Showing(*panel)) return button;
    }
    // Stops before the list below, so screens the courier is using stay open.
    if (ownInUse) return std::nullopt;
    const std::pair<const Ref<GameObject>*, const char*> own[] = {
        {&ui->offers.shopScreen, "ShopButtonBackClick"},
        {&ui->offers.coin2XCoinPanel, "Coin2xBackButton"},
        {&ui->hub.dilevryHubScreen, "DilevryHubBackButton"},
    };
    for (const auto& [panel, button] : own) {
        if (Showing(*panel)) return button;
    }
    return std::nullopt;
}

}  // namespace PanelAnswers
