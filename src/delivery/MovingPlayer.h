#pragma once
// Sits on the courier's moving body, the object with its trigger volume, and hands every
// enter and leave to the courier's one contact dispatcher.
#include "engine/core/Component.h"

class MovingPlayer : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
