/*
 * Forwards patterns to the attached output unless disabled or detached.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/HapticsOutput.h"

bool Haptics::Play(HapticPattern pattern) {
    if (!enabled_ || !output_) return false;
    output_->Play(pattern);
    return true;
}
