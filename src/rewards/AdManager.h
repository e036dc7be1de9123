#pragma once
// The rewarded-ad service: starts the ad network, shows the banner 5 s after the network is up,
// keeps one rewarded ad loaded or loading, and grants each flagged offer in its frame step once
// the network reports a reward. An ad pays only the offers whose buttons started it: a request
// that shows nothing, or an ad that ends unpaid, takes its flags down with it. Unlike the other
// managers, a second one removes its own object, so a scene holds exactly one ad service.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"

class AdManager : public Component {
public:
    static inline Ref<AdManager> instance;

    static constexpr float kBannerDelay = 5.0f;
    static constexpr float kFirstRetryDelay = 1.0f;  // after a failed load; doubles each time
    static constexpr float kMaxRetryDelay = 64.0f;

    // One flag per offer: a set flag means an ad has been asked for that offer and not yet ended.
    bool rewardedClaim2x = false, rewardedSuperDelivery = false, rewardedPartysOrder = false,
         rewardedVipsInvestor = false, rewardedSpeedUp = false, rewardedOffline2X = false,
         rewardedAutorefill = false, rewardedCoin = false;

    // Empty: the first ad network of the scene, found at start.
    Ref<AdNetwork> network;

    // Shows a rewarded ad for the flags raised since the last one, when one is loaded and none is
    // on screen; otherwise shows nothing and lowers those flags again.
    void ShowRewardBasedVideo();

    // The one road by which an offer arms its flag: it goes up and an ad is asked for at once.
    // A flag lives from this request until its ad completes or ends unrewarded; with no ad to
    // show it comes down again at once. Nothing without an ad service.
    static void RequestAdFor(bool AdManager::*flag);
    // The offer is withdrawn (its banner closed, its reward taken another way): the flag comes
    // down, and an ad still on screen for it pays nothing.
    static void WithdrawOffer(bool AdManager::*flag);

    [[nodiscard]] bool giveRewardPending() const noexcept { return giveReward; }
    // A rewarded ad would play now, were one asked for: none on screen and one loaded.
    [[nodiscard]] bool RewardedAdReady() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnSdkInitialized();
    void SetUpBanner();
    void ShowBanner();
    void SetUpRewarded();
    // Asks for the next rewarded ad unless one is already loading or waiting to be retried.
    void LoadRewarded();
    void SendImpression(const std::string& unit, const char* adType, const char* placement);
    // The raised flags, one bit per offer in grant order.
    [[nodiscard]] unsigned RaisedFlags() const noexcept;
    void LowerFlags(unsigned flags) noexcept;
    // Pays the offers the ad on screen was started for, in grant order.
    void GrantAdOffers();

    bool giveReward = false;
    bool adOnScreen_ = false;  // shown and not yet hidden or failed
    bool adEnded_ = false;     // the network reported it hidden or failed since the last frame step
    unsigned adOffers_ = 0;    // the flags the ad on screen was started for
    bool loading_ = false;
    float retryDelay_ = kFirstRetryDelay;
    std::string bannerUnit_, rewardedUnit_;
};
