#pragma once
// Starts the background music as the game starts, through SoundManager, so that it follows the
// "Sound" setting from the first frame: with sound off nothing plays until it is switched on.
#include "engine/core/Component.h"

class MusicAtStart : public Component {
protected:
    void Start() override;
};
