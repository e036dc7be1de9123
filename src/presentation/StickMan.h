#pragma once
// A pedestrian: walks its waypoints up to the last and back down to the second, over and over,
// and can be frozen and released by scene events.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class StickMan : public Component {
public:
    std::vector<Ref<Transform>> stickmanPos;  // waypoints [Limit: not empty]
    int i = 0;                                // waypoint being walked to
    float speed = 0.0f;                       // metres per second

    // Both fire "Walk"; the animator's graph decides what it means from the current state.
    void StopPlayer();
    void WalkPlayer();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool Usable();
    void FireWalk();
    void OnReached();
    void Face(int waypoint);

    Ref<Animator> anim;
    bool isReachedAtLastPos = false;
    bool isStop = false;
};
