/*
 * Requests the background music once, or does nothing when no SoundManager is registered.
 */
#include "presentation/MusicAtStart.h"

#include "presentation/SoundManager.h"

void MusicAtStart::Start() {
    if (SoundManager* sound = SoundManager::inst.get()) sound->BackGroundSound();
}
