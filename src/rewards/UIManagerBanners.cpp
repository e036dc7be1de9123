// The banners of party orders, VIP investors and speed-up bicycles, which open once the courier
// has stood still by them: one open at a time, a watch button that asks for the ad, a close
// button that takes the banner away unpaid, and the hides still under way.
#include <algorithm>

#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "presentation/CameraFollower.h"
#include "rewards/AdManager.h"

namespace {

constexpr float kBannerCloseSeconds = 0.25f;  // the "Close" animation, then the banner goes
constexpr const char* kCloseTrigger = "Close";

void StopFocus() {
    if (CameraFollower* camera = CameraFollower::Inst.get()) camera->StopTiltCamera();
}

Animator* BannerAnimator(const Ref<GameObject>& banner) {
    return banner ? banner->GetComponent<Animator>() : nullptr;
}

}  // namespace

// One banner at a time: any other still open closes first, unpaid, as its own close button would
// close it, but leaves the camera to the focus the pad has just started on this banner's customer.
// The flag waits for the watch button, so an ad watched for another offer never pays this one. A
// close of 0.25 s ago must not hide the banner that has just come back, nor its "Close" play again.
void UIManager::OpenBanner(const Ref<GameObject>& banner) {
    for (const OpenOffer& other : BannerOffers()) {
        if (other.banner.get() == banner.get() || !other.banner || !other.banner->activeSelf()) continue;
        AdManager::WithdrawOffer(other.flag);
        if (!IsClosing(*other.banner)) CloseBanner(other.banner);
    }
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
    OpenBanner(partyOrderAdPanel);
}
void UIManager::VipOpenBanner() {
    OpenBanner(vipAdPanel);
}
void UIManager::SpeedUpCycleOpenBanner() {
    OpenBanner(speedUpAdPanel);
}

// The banner stays while the ad runs: its grant or its close takes it away.
void UIManager::WatchBanner(bool AdManager::*flag) {
    StopFocus();
    AdManager::RequestAdFor(flag);
    ButtonFeedback();
}

void UIManager::PartyOrderShowAds() {
    WatchBanner(&AdManager::rewardedPartysOrder);
}
void UIManager::VipShowAds() {
    WatchBanner(&AdManager::rewardedVipsInvestor);
}
void UIManager::SpeedUpCycleShowAds() {
    WatchBanner(&AdManager::rewardedSpeedUp);
}

void UIManager::DismissBanner(const Ref<GameObject>& banner, bool AdManager::*flag) {
    AdManager::WithdrawOffer(flag);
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

bool UIManager::IsClosing(const GameObject& go) const {
    return std::any_of(pendingHides_.begin(), pendingHides_.end(),
                       [&go](const PendingHide& hide) { return hide.go.get() == &go; });
}

std::array<UIManager::OpenOffer, 3> UIManager::BannerOffers() const {
    return {{{partyOrderAdPanel, &AdManager::rewardedPartysOrder},
             {vipAdPanel, &AdManager::rewardedVipsInvestor},
             {speedUpAdPanel, &AdManager::rewardedSpeedUp}}};
}

void UIManager::CancelPendingHides(const GameObject& go) {
    std::erase_if(pendingHides_, [&go](const PendingHide& hide) { return !hide.go || hide.go.get() == &go; });
}

void UIManager::ReleaseFocusWithoutBanner() {
    CameraFollower* camera = CameraFollower::Inst.get();
    if (!camera || !camera->isDummyFocus) return;
    for (const OpenOffer& offer : BannerOffers()) {
        if (offer.banner && offer.banner->activeInHierarchy()) return;
    }
    camera->StopTiltCamera();
}
