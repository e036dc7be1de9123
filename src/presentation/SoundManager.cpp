/*
 * Effects go through PlayEffect, which reads the setting at each call, while the music changes
 * only when it is started or stopped explicitly. Setting the value to 0 therefore does not silence
 * music that is already playing; StopBgSound has to be called as well.
 */
#include "presentation/SoundManager.h"

#include "core/DataHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "presentation/VibrationManager.h"

void SoundManager::Awake() {
    RegisterSingletonOrStandDown(inst, *this);
}

bool SoundManager::SoundOn() {
    const DataHandler* data = DataHandler::Instance.get();
    return data && data->Sound == 1;
}

bool SoundManager::PlayEffect(const std::shared_ptr<const AudioClip>& clip) {
    if (!SoundOn() || !otherAudioSource || !clip) return false;
    otherAudioSource->PlayOneShot(*clip);
    return true;
}

void SoundManager::BackGroundSound() {
    if (SoundOn() && bgAudioSource) bgAudioSource->Play();
}

// Does not test the setting: SettingSoundButton writes 0 before calling this, so a SoundOn check
// here would leave the music running.
void SoundManager::StopBgSound() {
    if (bgAudioSource) bgAudioSource->Stop();
}

void SoundManager::ButtonPressSound() {
    (void)PlayEffect(buttonPressClip);
}

void SoundManager::NewBlockUnlockSound() {
    if (PlayEffect(newBlockUnlockClip)) Log::Info("NewBlockUnlock");
    if (VibrationManager* vibration = VibrationManager::instance.get()) vibration->OnSuccess();
}

void SoundManager::DeliveryHubSound() {
    if (PlayEffect(deliveryHubClip)) Log::Info("DeliveryHubSound");
}

void SoundManager::NotEnoughCoinsSound() {
    if (PlayEffect(notEnoughCoinsClip)) Log::Info("NotEnoughCoins");
}
