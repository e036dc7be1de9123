/*
 * Moves a car along its waypoints and turns it smoothly. A second transform acts as a guide: it is
 * kept at the car's position and aimed straight at each new waypoint, and the car's rotation eases
 * towards it every frame. Start and Update both check the references through Usable first.
 */
#include "presentation/Cars.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/MoveTowards.h"

namespace {
constexpr float kTurnRate = 5.0f;  // share of the heading gap closed per second of frame time
}  // namespace

void Cars::Start() {
    if (!Usable()) return;
    // The configured index sets just the initial facing; driving begins at waypoint 0 whatever it
    // was.
    const int first = std::clamp(i, 0, static_cast<int>(carPos.size()) - 1);
    transform().LookAt(carPos[static_cast<size_t>(first)]->position());
    dummyTransform->SetPosition(transform().position());
    i = 0;
    AimGuideAt(0);
}

void Cars::Update() {
    if (!Usable()) return;
    const size_t count = carPos.size();
    if (i < 0 || static_cast<size_t>(i) >= count) i = 0;
    Transform& self = transform();
    const glm::vec3 goal = carPos[static_cast<size_t>(i)]->position();
    self.SetPosition(MoveTowards(self.position(), goal, speed * scene().deltaTime()));
    dummyTransform->SetPosition(self.position());
    // A 0.02 s frame closes 0.1 of the gap; from 0.2 s up the clamp keeps the turn from
    // overshooting.
    const float turn = std::clamp(scene().deltaTime() * kTurnRate, 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.rotation(), dummyTransform->rotation(), turn));

    if (SamePoint(self.position(), goal)) {
        ++i;
        if (static_cast<size_t>(i) < count) AimGuideAt(i);
    }
    if (static_cast<size_t>(i) >= count) {
        if (isDestroyOnLast) scene().Destroy(gameObject());
        i = 0;
        AimGuideAt(0);
    }
}

bool Cars::Usable() {
    const bool waypoints =
        !carPos.empty() && std::all_of(carPos.begin(), carPos.end(),
                                       [](const Ref<Transform>& p) { return static_cast<bool>(p); });
    if (waypoints && dummyTransform) return true;
    Log::Warning("Car '" + gameObject().name + "' needs its waypoints and heading guide; it stands still");
    // Disabling the component also keeps the warning from repeating every frame.
    SetEnabled(false);
    return false;
}

void Cars::AimGuideAt(int waypoint) {
    dummyTransform->LookAt(carPos[static_cast<size_t>(waypoint)]->position());
}
