#pragma once
// A car of the ambient traffic: drives from waypoint to waypoint, easing its heading towards
// the next one, and loops back to the first, or leaves the scene at the last.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Cars : public Component {
public:
    std::vector<Ref<Transform>> carPos;  // waypoints in driving order [Limit: not empty]
    float speed = 0.0f;                  // metres per second
    int i = 0;                           // waypoint being driven to
    Ref<Transform> dummyTransform;       // heading guide: at the car, facing the waypoint
    bool isDestroyOnLast = false;

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool Usable();
    void AimGuideAt(int waypoint);
};
