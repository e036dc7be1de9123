// The rewarded offers of UIManager: the banners of party orders, VIP investors and speed-up
// bicycles that open once the courier has stood still by them, and close by their buttons.
#include <algorithm>

#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "presentation/CameraFollower.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"
#include "rewards/AdManager.h"

namespace {

constexpr float kBannerCloseSeconds = 0.25f;  // the "Close" animation, then the banner goes
constexpr const char* kCloseTrigger = "Close";

void SetFlag(bool AdManager::*flag, bool value) {
    if (AdManager* ads = AdManager::instance.get()) ads->*flag = value;
}

void StopFocus() {
    if (CameraFollower* camera = CameraFollower::Inst.get()) camera->StopTiltCamera();
}

Animator* BannerAnimator(const Ref<GameObject>& banner) {
    return banner ? banner->GetComponent<Animator>() : nullptr;
}

}  // namespace

// The flag goes up as the banner opens, so a reward that arrives belongs to this offer. A close
// of 0.25 s ago must not hide the banner that has just come back, nor its "Close" play again.
void UIManager::OpenBanner(const Ref<GameObject>& banner, bool AdManager::*flag) {
    SetFlag(flag, true);
    if (banner) {
        CancelPendingHides(*banner);
        if (Animator* animator = BannerAnimator(banner)) {
            // Back to its first state with "Close" reset, as after a fresh activation.
            animator->SetController(animator->controller());
        }
        banner->SetActive(true);
    }
    ButtonFeedback();
}

void UIManager::CloseBanner(const Ref<GameObject>& banner) {
    if (!banner) return;
    if (Animator* animator = BannerAnimator(banner)) animator->SetTrigger(kCloseTrigger);
    StartCoroutine(DisableGameobjectAfterSecond(kBannerCloseSeconds, banner));
}

void UIManager::PartyOrderOpenBanner() {
    OpenBanner(partyOrderAdPanel, &AdManager::rewardedPartysOrder);
}
void UIManager::VipOpenBanner() {
    OpenBanner(vipAdPanel, &AdManager::rewardedVipsInvestor);
}
void UIManager::SpeedUpCycleOpenBanner() {
    OpenBanner(speedUpAdPanel, &AdManager::rewardedSpeedUp);
}

// Until rewarded ads can be shown, watching is closing without clearing the flag, so the
// player is never left in front of a banner that does nothing.
void UIManager::WatchBanner(const Ref<GameObject>& banner) {
    StopFocus();
    CloseBanner(banner);
    ButtonFeedback();
}

void UIManager::PartyOrderShowAds() {
    WatchBanner(partyOrderAdPanel);
}
void UIManager::VipShowAds() {
    WatchBanner(vipAdPanel);
}
void UIManager::SpeedUpCycleShowAds() {
    WatchBanner(speedUpAdPanel);
}

void UIManager::DismissBanner(const Ref<GameObject>& banner, bool AdManager::*flag) {
    SetFlag(flag, false);
    StopFocus();
    CloseBanner(banner);
    ButtonFeedback();
}

void UIManager::PartyOrderBannerClose() {
    DismissBanner(partyOrderAdPanel, &AdManager::rewardedPartysOrder);
}
void UIManager::VipBannerClose() {
    DismissBanner(vipAdPanel, &AdManager::rewardedVipsInvestor);
}
void UIManager::SpeedUpCycleBannerClose() {
    DismissBanner(speedUpAdPanel, &AdManager::rewardedSpeedUp);
}

Routine UIManager::DisableGameobjectAfterSecond(float time, Ref<GameObject> go) {
    const unsigned long long ticket = ++nextHideTicket_;
    pendingHides_.push_back({go, ticket});
    co_await WaitSeconds(time);
    const auto pending = std::find_if(pendingHides_.begin(), pendingHides_.end(),
                                      [ticket](const PendingHide& hide) { return hide.ticket == ticket; });
    if (pending == pendingHides_.end()) co_return;  // cancelled
    pendingHides_.erase(pending);
    if (go) go->SetActive(false);
}

void UIManager::CancelPendingHides(const GameObject& go) {
    std::erase_if(pendingHides_, [&go](const PendingHide& hide) { return !hide.go || hide.go.get() == &go; });
}

void UIManager::ReleaseFocusWithoutBanner() {
    CameraFollower* camera = CameraFollower::Inst.get();
    if (!camera || !camera->isDummyFocus) return;
    for (const Ref<GameObject>& banner : {partyOrderAdPanel, vipAdPanel, speedUpAdPanel}) {
        if (banner && banner->activeInHierarchy()) return;
    }
    camera->StopTiltCamera();
}

void UIManager::Coin2XSuccessMethod() {}
void UIManager::SuperDeliveryAdSuccessMethod() {}
void UIManager::PartyOrderAdShowSuccess() {}
void UIManager::VIPInvestorAdShowSuccess() {}
void UIManager::AutoRefillRewardSuccess() {}
