/*
 * Turns the recorded patterns into their text names, keeping order and repeats.
 */
#include "engine/haptics/RecordingHapticsOutput.h"

std::vector<std::string> RecordingHapticsOutput::names() const {
    std::vector<std::string> out;
    out.reserve(played_.size());
    for (HapticPattern p : played_) out.emplace_back(HapticPatternName(p));
    return out;
}
