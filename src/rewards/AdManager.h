#pragma once
// The rewarded-ad service: starts the ad network, shows the banner 5 s after the network is up,
// keeps one rewarded ad loaded or loading, and grants each flagged offer in its frame step once
// the network reports a reward. Unlike the other managers, a second one removes its own object,
// so a scene holds exactly one ad service.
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

    // One flag per offer: a set flag means the next reward goes to that offer.
    bool rewardedClaim2x = false, rewardedSuperDelivery = false, rewardedPartysOrder = false,
         rewardedVipsInvestor = false, rewardedSpeedUp = false, rewardedOffline2X = false,
         rewardedAutorefill = false, rewardedCoin = false;

    // Empty: the first ad network of the scene, found at start.
    Ref<AdNetwork> network;

    // Shows a rewarded ad when one is loaded; otherwise does nothing and the caller's flag stays.
    void ShowRewardBasedVideo();

    [[nodiscard]] bool giveRewardPending() const noexcept { return giveReward; }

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

    bool giveReward = false;
    bool loading_ = false;
    float retryDelay_ = kFirstRetryDelay;
    std::string bannerUnit_, rewardedUnit_;
};
