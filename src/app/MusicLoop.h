#pragma once
// The windowed game's background track, synthesised at start-up so no music file ships: a
// gentle arpeggio over a bass line through four chords, eight seconds that loop without a seam.
#include "engine/audio/AudioClip.h"

namespace MusicLoop {
inline constexpr float kVolume = 0.3f;  // under the game's own sounds
[[nodiscard]] AudioClip Make();
}  // namespace MusicLoop
