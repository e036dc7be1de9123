#pragma once
// The rewarded-ad service. Unlike the other managers, a second one removes its own object, so
// a scene holds exactly one ad service.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdManager : public Component {
public:
    static inline Ref<AdManager> instance;

    // One flag per offer: a set flag means the next reward goes to that offer.
    bool rewardedClaim2x = false, rewardedSuperDelivery = false, rewardedPartysOrder = false,
         rewardedVipsInvestor = false, rewardedSpeedUp = false, rewardedOffline2X = false,
         rewardedAutorefill = false, rewardedCoin = false;

    // Shows a rewarded ad when one is loaded; otherwise does nothing and the caller's flag stays.
    void ShowRewardBasedVideo();

protected:
    void Awake() override;
};
