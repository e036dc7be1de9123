/*
 * Drives one ad network through callbacks: Start subscribes and initialises it, and its ready
 * notice sets up the banner and the first rewarded load. From then on the rewarded events keep the
 * cycle going, each dismissal or failure asking for the next ad. A reward only raises
 * `giveReward`, which Update turns into payouts for the offers whose flags are set. `loading_` and
 * the pending retry together keep requests from piling up.
 */
#include "rewards/AdManager.h"

#include <algorithm>
#include <glm/vec4.hpp>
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

// A duplicate destroys its whole object and returns before registering its delayed calls.
void AdManager::Awake() {
    if (!RegisterSingleton(instance, *this)) {
        scene().Destroy(gameObject());
        return;
    }
    // Invoke finds methods by these names, so they must match the strings used further down.
    Invokable("ShowBanner", &AdManager::ShowBanner);
    Invokable("LoadRewarded", &AdManager::LoadRewarded);
}

// A network assigned beforehand wins over the search. With none at all the component stays idle,
// and the other methods that can be reached check for that.
void AdManager::Start() {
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
    // The callbacks hold a Ref rather than `this`, and test it, because the network may report
    // after this component is gone.
    const Ref<AdManager> self(*this);
    // Subscribed before the network is started, so a notice sent during initialisation is not
    // missed.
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

// The banner is created at once but shown only after the delay, through the registered name.
void AdManager::SetUpBanner() {
    network->CreateBanner(bannerUnit_, BannerPosition::BottomCenter);
    network->SetBannerBackgroundColor(bannerUnit_, glm::vec4(1.0f));
    Invoke("ShowBanner", kBannerDelay);
}

// The network is tested again because the delay leaves time for it to go away.
void AdManager::ShowBanner() {
    if (!network) return;
    network->ShowBanner(bannerUnit_);
    SendImpression(bannerUnit_, "BannerAd", "Bottom");
}

// All handlers are in place before the first load is requested, so even an immediate answer finds
// them.
void AdManager::SetUpRewarded() {
    const Ref<AdManager> self(*this);
    RewardedAdEvents events;
    events.loaded = [self](const std::string&) {
        if (!self) return;
        self->loading_ = false;
        // A success ends the run of failures, so the next one waits the short delay again.
        self->retryDelay_ = kFirstRetryDelay;
    };
    // A network that is down would be asked again every frame; the wait grows instead.
    events.loadFailed = [self](const std::string&, AdErrorCode) {
        if (!self) return;
        // Cleared before the retry is scheduled; otherwise LoadRewarded would see a load still
        // under way and return.
        self->loading_ = false;
        self->Invoke("LoadRewarded", self->retryDelay_);
        // Doubled after use, so successive failures wait 1, 2, 4 and so on up to 64 seconds, and
        // stay there.
        self->retryDelay_ = std::min(self->retryDelay_ * 2.0f, kMaxRetryDelay);
    };
    events.displayFailed = [self](const std::string&, AdErrorCode code) {
        if (!self) return;
        Log::Info(std::string("Rewarded ad failed to display with error code: ") +
                  AdNetwork::ErrorCodeName(code));
        // An ad that could not be shown is replaced just like one that was watched.
        self->LoadRewarded();
    };
    events.hidden = [self](const std::string&) {
        if (!self) return;
        Log::Info("Rewarded ad dismissed");
        self->LoadRewarded();
    };
    // The network's report does no game work; the frame step grants.
    events.rewardReceived = [self](const std::string&) {
        if (self) self->giveReward = true;
    };
    network->SubscribeRewarded(std::move(events));
    LoadRewarded();
}

// Setting `loading_` before the request matters if the network answers inside the call: the
// handler's reset then comes last.
void AdManager::LoadRewarded() {
    if (!network || loading_ || IsInvoking("LoadRewarded")) return;
    loading_ = true;
    network->LoadRewardedAd(rewardedUnit_);
}

// The caller sets its offer flag first; the reward arrives later through the event, not from this
// call.
void AdManager::ShowRewardBasedVideo() {
    if (!network || !network->IsRewardedAdReady(rewardedUnit_)) return;
    network->ShowRewardedAd(rewardedUnit_);
    SendImpression(rewardedUnit_, "RewardedAd", "place");
}

// Does nothing when the scene has no attribution service.
void AdManager::SendImpression(const std::string& unit, const char* adType, const char* placement) {
    if (AttributionSdk* attribution = scene().Service<AttributionSdk>()) {
        attribution->SendEvent("af_revenue",
                               {{"ad_unit", unit}, {"ad_type", adType}, {"placement", placement}});
    }
}

// Runs the handlers in the game's own frame step. One reward pays every offer flagged at that
// moment, and a reward with no flag set is used up without a payout.
void AdManager::Update() {
    if (!giveReward) return;
    // The fixed order in which offers are paid when several were flagged for one ad.
    const auto grant = [](bool& flag, auto&& handler) {
        // The flag is still set while its handler runs and is cleared afterwards, so each flag
        // pays once.
        if (!flag) return;
        handler();
        flag = false;
    };
    grant(rewardedClaim2x, [] {
        if (UIManager* ui = UIManager::Instance.get()) ui->Coin2XSuccessMethod();
    });
    grant(rewardedSuperDelivery, [] {
        if (UIManager* ui = UIManager::Instance.get()) ui->SuperDeliveryAdSuccessMethod();
    });
    grant(rewardedPartysOrder, [] {
        if (UIManager* ui = UIManager::Instance.get()) ui->PartyOrderAdShowSuccess();
    });
    grant(rewardedVipsInvestor, [] {
        if (UIManager* ui = UIManager::Instance.get()) ui->VIPInvestorAdShowSuccess();
    });
    grant(rewardedSpeedUp, [] {
        if (PlayerHandler* player = PlayerHandler::Instance.get()) player->SpeedUpAdShowSuccess();
    });
    grant(rewardedOffline2X, [] {
        if (UIManager* ui = UIManager::Instance.get()) ui->Offline2XRewardSuccess();
    });
    grant(rewardedAutorefill, [] {
        if (UIManager* ui = UIManager::Instance.get()) ui->AutoRefillRewardSuccess();
    });
    grant(rewardedCoin, [] { ShopOffers::RewardSuccessForAdCoins(); });
    // Cleared last, so `giveRewardPending` stays true while the handlers run.
    giveReward = false;
}
