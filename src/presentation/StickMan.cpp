/*
 * Walks a pedestrian out along its waypoints and back again. Update steps towards waypoint i and
 * hands arrival to OnReached, which picks the next index from the direction flag
 * isReachedAtLastPos and faces it. StopPlayer and WalkPlayer pause and resume the walk; Awake
 * registers both by name and fetches the animator before Start uses it.
 */
#include "presentation/StickMan.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/MoveTowards.h"

void StickMan::Awake() {
    Invokable("StopPlayer", &StickMan::StopPlayer);
    Invokable("WalkPlayer", &StickMan::WalkPlayer);
    anim = gameObject().GetComponent<Animator>();
}

void StickMan::Start() {
    if (!anim)
        Log::Warning("Pedestrian '" + gameObject().name + "' has no animator; it walks without animation");
    FireWalk();
    if (!Usable()) return;
    i = 0;
    transform().LookAt(stickmanPos[0]->position(), transform().up());
    isReachedAtLastPos = false;
}

void StickMan::StopPlayer() {
    // The index is left alone, so a resumed walk heads for the same waypoint.
    isStop = true;
    FireWalk();
}

void StickMan::WalkPlayer() {
    FireWalk();
    isStop = false;
}

void StickMan::Update() {
    if (isStop || !Usable()) return;
    // A single waypoint leaves no second one to turn back to: stand on the only one.
    i = std::clamp(i, 0, static_cast<int>(stickmanPos.size()) - 1);
    Transform& self = transform();
    const glm::vec3 goal = stickmanPos[static_cast<size_t>(i)]->position();
    self.SetPosition(MoveTowards(self.position(), goal, speed * scene().deltaTime()));
    if (SamePoint(self.position(), goal)) OnReached();
}

void StickMan::OnReached() {
    const int count = static_cast<int>(stickmanPos.size());
    if (!isReachedAtLastPos) {
        ++i;
        if (i >= count) {
            isReachedAtLastPos = true;
            i = std::max(i - 1, 0);
            return;  // already on the last waypoint: the walk back starts next frame
        }
        Face(i);
        return;
    }
    // With four waypoints the goals run 0, 1, 2, 3, 2, 1, 2, 3: the way back turns round at 1.
    --i;
    if (i <= 0) {
        isReachedAtLastPos = false;
        i = 1;
    }
    // With a single waypoint i is now 1, past the end, so there is nothing to face; Update clamps
    // it back to 0.
    if (i < count) Face(i);
}

bool StickMan::Usable() {
    const bool ok =
        !stickmanPos.empty() && std::all_of(stickmanPos.begin(), stickmanPos.end(),
                                            [](const Ref<Transform>& p) { return static_cast<bool>(p); });
    if (ok) return true;
    Log::Warning("Pedestrian '" + gameObject().name + "' needs its waypoints; it stands still");
    // Update stops running after this, so the warning is not repeated each frame.
    SetEnabled(false);
    return false;
}

void StickMan::FireWalk() {
    if (anim) anim->SetTrigger("Walk");
}

void StickMan::Face(int waypoint) {
    transform().LookAt(stickmanPos[static_cast<size_t>(waypoint)]->position(), {0.0f, 1.0f, 0.0f});
}
