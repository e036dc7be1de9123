/*
 * A button press only asks for the shop's ad; the separate grant credits the saved cash, then
 * starts the coin effect.
 */
#include "rewards/ShopOffers.h"

#include <string>

#include "core/DataHandler.h"
#include "core/Money.h"
#include "engine/core/Log.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"
#include "progression/VFXCoins.h"
#include "rewards/AdManager.h"

void ShopOffers::ShowAdsForCoin() {
    if (SoundManager* sound = SoundManager::inst.get()) sound->ButtonPressSound();
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnButton();
    AdManager::RequestAdFor(&AdManager::rewardedCoin);
}

void ShopOffers::RewardSuccessForAdCoins() {
    DataHandler* data = DataHandler::Instance.get();
    if (!data) {
        Log::Error("No saved state: the shop's " + std::to_string(kAdCoins) + " cash are lost");
        // Leaves before the effect, so no coins fly for cash that was not credited.
        return;
    }
    data->Cash = Money::Credited(data->Cash, kAdCoins);
    // The 500 is already credited, so a missing effect costs nothing; the 0 is tips.
    if (VFXCoins* coins = VFXCoins::Instance.get()) coins->AddCash(kAdCoins, 0);
}
