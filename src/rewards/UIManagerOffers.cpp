// The rewarded offers of UIManager: the banners of party orders, VIP investors and speed-up
// bicycles that open once the courier has stood still by them.
#include "delivery/UIManager.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"
#include "rewards/AdManager.h"

namespace {
// The flag goes up as the banner opens, so a reward that arrives belongs to this offer.
void OpenBanner(const Ref<GameObject>& banner, bool AdManager::*flag) {
    if (AdManager* ads = AdManager::instance.get()) ads->*flag = true;
    if (banner) banner->SetActive(true);
    if (SoundManager* sound = SoundManager::inst.get()) sound->ButtonPressSound();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
}
}  // namespace

void UIManager::PartyOrderOpenBanner() { OpenBanner(partyOrderAdPanel, &AdManager::rewardedPartysOrder); }
void UIManager::VipOpenBanner() { OpenBanner(vipAdPanel, &AdManager::rewardedVipsInvestor); }
void UIManager::SpeedUpCycleOpenBanner() { OpenBanner(speedUpAdPanel, &AdManager::rewardedSpeedUp); }
