/*
 * Each event method picks one pattern and hands it to Play, which looks up the setting and the
 * scene's haptics service afresh every time, so a changed setting applies from the next event.
 */
#include "presentation/VibrationManager.h"

#include "core/DataHandler.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/haptics/Haptics.h"

void VibrationManager::Awake() {
    RegisterSingletonOrStandDown(instance, *this);
}

void VibrationManager::Play(HapticPattern pattern) {
    const DataHandler* data = DataHandler::Instance.get();
    // A missing DataHandler counts as vibration off.
    if (!data || data->Vibration != 1) return;
    if (Haptics* haptics = scene().Service<Haptics>()) (void)haptics->Play(pattern);
}

void VibrationManager::OnButton() {
    Play(HapticPattern::Selection);
}
void VibrationManager::OnSuccess() {
    Play(HapticPattern::Success);
}
void VibrationManager::OnFailed() {
    Play(HapticPattern::Failure);
}
void VibrationManager::OnTrueandFalse() {
    Play(HapticPattern::SoftImpact);
}
