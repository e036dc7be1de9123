#pragma once
// A billboard: turns its object every frame so that it faces a node, or the main camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LookAtScript : public Component {
public:
    Ref<Transform> target;
    bool isSetCameraAsTarget = false;  // with no target, face the main camera

protected:
    void Start() override;
    void Update() override;
};
