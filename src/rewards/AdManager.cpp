/*
 * Runs the banner and the rewarded ads, and pays the offers an ad was watched for. Start finds the
 * network and subscribes, and its initialised event sets up both kinds of ad. A caller raises an
 * offer's flag through RequestAdFor, which shows an ad and records the raised flags in adOffers_.
 * The network's callbacks only note what happened; Update later pays or drops those offers, which
 * keeps game work in the frame step.
 */
#include "rewards/AdManager.h"

#include <algorithm>
#include <glm/vec4.hpp>
#include <iterator>
#include <vector>

#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "platform/AttributionSdk.h"
#include "platform/BuildSettings.h"
#include "rewards/ShopOffers.h"

namespace {

template <void (UIManager::*grant)()>
void OnUi() {
    // Without a UIManager the grant does nothing, yet GrantAdOffers still lowers the flag.
    if (UIManager* ui = UIManager::Instance.get()) (ui->*grant)();
}

void SpeedUp() {
    if (PlayerHandler* player = PlayerHandler::Instance.get()) player->SpeedUpAdShowSuccess();
}

// The offers in the fixed order in which one ad started for several of them pays them.
struct Offer {
    bool AdManager::*flag;
    void (*grant)();
};

// An offer's index here is also its bit in adOffers_: rewardedSpeedUp is entry 4, so its bit is 1
// << 4 = 16. A flag missing from this table is not seen by RaisedFlags, so no ad would pay it.
const Offer kOffers[] = {
    {&AdManager::rewardedClaim2x, OnUi<&UIManager::Coin2XSuccessMethod>},
    {&AdManager::rewardedSuperDelivery, OnUi<&UIManager::SuperDeliveryAdSuccessMethod>},
    {&AdManager::rewardedPartysOrder, OnUi<&UIManager::PartyOrderAdShowSuccess>},
    {&AdManager::rewardedVipsInvestor, OnUi<&UIManager::VIPInvestorAdShowSuccess>},
    {&AdManager::rewardedSpeedUp, SpeedUp},
    {&AdManager::rewardedOffline2X, OnUi<&UIManager::Offline2XRewardSuccess>},
    {&AdManager::rewardedAutorefill, OnUi<&UIManager::AutoRefillRewardSuccess>},
    {&AdManager::rewardedCoin, ShopOffers::RewardSuccessForAdCoins},
};

constexpr unsigned Bit(size_t index) noexcept {
    return 1u << index;
}

}  // namespace

void AdManager::Awake() {
    // A second manager removes its own object and leaves the registered one in place.
    if (!RegisterSingleton(instance, *this)) {
        scene().Destroy(gameObject());
        return;
    }
    // Invoke finds these by name, so the strings must match the ones used in the calls below.
    Invokable("ShowBanner", &AdManager::ShowBanner);
    Invokable("LoadRewarded", &AdManager::LoadRewarded);
}

void AdManager::Start() {
    // A network set beforehand is kept; otherwise the first one found in the scene is used.
    if (!network) {
        const std::vector<AdNetwork*> found = scene().FindObjectsOfType<AdNetwork>();
        if (!found.empty()) network = Ref<AdNetwork>(found.front());
    }
    if (!network) {
        Log::Warning("AdManager: no ad network in this scene; rewarded ads stay unavailable");
        return;
    }
    const BuildSettings* settings = scene().Service<BuildSettings>();
    if (settings) {
        bannerUnit_ = settings->bannerAdUnit;
        rewardedUnit_ = settings->rewardedAdUnit;
    }
    // The callbacks hold a Ref and test it, because the network may call after this manager has
    // gone.
    const Ref<AdManager> self(*this);
    // Subscribed before InitializeSdk, so that the event is not missed if it comes at once.
    network->SubscribeInitialized([self] {
        if (self) self->OnSdkInitialized();
    });
    network->SetSdkKey(settings ? settings->adSdkKey : std::string());
    network->InitializeSdk();
}

void AdManager::OnSdkInitialized() {
    Log::Info("Ads are Initialized..");
    SetUpBanner();
    SetUpRewarded();
}

void AdManager::SetUpBanner() {
    network->CreateBanner(bannerUnit_, BannerPosition::BottomCenter);
    network->SetBannerBackgroundColor(bannerUnit_, glm::vec4(1.0f));
    Invoke("ShowBanner", kBannerDelay);
}

void AdManager::ShowBanner() {
    if (!network) return;
    network->ShowBanner(bannerUnit_);
    SendImpression(bannerUnit_, "BannerAd", "Bottom");
}

void AdManager::SetUpRewarded() {
    const Ref<AdManager> self(*this);
    RewardedAdEvents events;
    events.loaded = [self](const std::string&) {
        if (!self) return;
        self->loading_ = false;
        // A successful load ends the run of failures, so the next failure waits the short time
        // again.
        self->retryDelay_ = kFirstRetryDelay;
    };
    // A network that is down would be asked again every frame; the wait grows instead.
    events.loadFailed = [self](const std::string&, AdErrorCode) {
        if (!self) return;
        self->loading_ = false;
        // Each failure in a row doubles the wait: the first delay, then 2 and 4 times that, up to
        // kMaxRetryDelay.
        self->Invoke("LoadRewarded", self->retryDelay_);
        self->retryDelay_ = std::min(self->retryDelay_ * 2.0f, kMaxRetryDelay);
    };
    events.displayFailed = [self](const std::string&, AdErrorCode code) {
        if (!self) return;
        Log::Info(std::string("Rewarded ad failed to display with error code: ") +
                  AdNetwork::ErrorCodeName(code));
        // An ad that could not be shown ends like a dismissed one, so Update takes its offers down
        // unpaid.
        self->adEnded_ = true;
        self->LoadRewarded();
    };
    events.hidden = [self](const std::string&) {
        if (!self) return;
        Log::Info("Rewarded ad dismissed");
        self->adEnded_ = true;
        self->LoadRewarded();
    };
    // The network's report does no game work; the frame step grants.
    events.rewardReceived = [self](const std::string&) {
        if (self) self->giveReward = true;
    };
    network->SubscribeRewarded(std::move(events));
    LoadRewarded();
}

void AdManager::LoadRewarded() {
    // One load runs at a time, and while a retry is waiting a new request is left to it, so that
    // it cannot cut the growing delay short.
    if (!network || loading_ || IsInvoking("LoadRewarded")) return;
    loading_ = true;
    network->LoadRewardedAd(rewardedUnit_);
}

// The flags raised since the last ad are what this ad is for. With no ad to show they come down
// at once: left up, they would be paid by whatever ad the player watches next.
void AdManager::ShowRewardBasedVideo() {
    // Leaves out the offers of an ad already running. If bit 0 is being watched for and bit 4 is
    // raised, the flags are 17 and requested is 16; as no second ad can start, only bit 4 is
    // lowered and the first offer can still be paid.
    const unsigned requested = RaisedFlags() & ~adOffers_;
    if (!RewardedAdReady()) {
        LowerFlags(requested);
        return;
    }
    // The state is set before the network is called, so a callback that arrives during the call is
    // not overwritten.
    adOnScreen_ = true;
    adEnded_ = false;
    adOffers_ = requested;
    network->ShowRewardedAd(rewardedUnit_);
    SendImpression(rewardedUnit_, "RewardedAd", "place");
}

bool AdManager::RewardedAdReady() const {
    // adOnScreen_ stays true until Update has handled the ad's end, so a new ad cannot start while
    // the last one's offers are unsettled.
    return !adOnScreen_ && network && network->IsRewardedAdReady(rewardedUnit_);
}

void AdManager::RequestAdFor(bool AdManager::*flag) {
    AdManager* ads = instance.get();
    if (!ads) return;
    // The flag must be up before the call, which reads the raised flags to learn what the ad is
    // for.
    ads->*flag = true;
    ads->ShowRewardBasedVideo();
}

void AdManager::WithdrawOffer(bool AdManager::*flag) {
    // Lowering the flag is enough even while the ad runs, since GrantAdOffers checks it again
    // before paying.
    if (AdManager* ads = instance.get()) ads->*flag = false;
}

void AdManager::SendImpression(const std::string& unit, const char* adType, const char* placement) {
    if (AttributionSdk* attribution = scene().Service<AttributionSdk>()) {
        attribution->SendEvent("af_revenue",
                               {{"ad_unit", unit}, {"ad_type", adType}, {"placement", placement}});
    }
}

unsigned AdManager::RaisedFlags() const noexcept {
    unsigned raised = 0;
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        if (this->*kOffers[i].flag) raised |= Bit(i);
    }
    return raised;
}

void AdManager::LowerFlags(unsigned flags) noexcept {
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        if (flags & Bit(i)) this->*kOffers[i].flag = false;
    }
}

// A flag lowered while its ad ran (a banner closed) is not paid.
void AdManager::GrantAdOffers() {
    const unsigned offers = adOffers_;
    // Cleared before paying, so a second reward report for the same ad finds nothing to pay.
    adOffers_ = 0;
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        if (!(offers & Bit(i)) || !(this->*kOffers[i].flag)) continue;
        kOffers[i].grant();
        this->*kOffers[i].flag = false;
    }
}

// The network reports a reward before it reports the ad hidden, so a paid ad is granted first and
// its end then finds nothing left to take down.
void AdManager::Update() {
    if (giveReward) {
        giveReward = false;
        GrantAdOffers();
    }
    if (adEnded_) {
        adEnded_ = false;
        adOnScreen_ = false;
        // Offers still listed here were not rewarded; lowering their flags keeps the next ad from
        // paying them.
        LowerFlags(adOffers_);
        adOffers_ = 0;
    }
}
