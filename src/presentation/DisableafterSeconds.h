#pragma once
// Switches its object off a set time after it first starts; an effect that tidies itself away.
#include "engine/core/Component.h"

class DisableafterSeconds : public Component {
public:
    float second = 0.0f;  // delay, game seconds

    void DisableAfterTime();

protected:
    void Awake() override;
    void Start() override;  // schedules once: showing the object again does not re-arm it
};
