#include "presentation/CameraFollower.h"

#include <algorithm>

#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"

#include "core/TagHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "presentation/Transparent.h"

namespace {

constexpr float kFocusRate = 10.0f;  // share of the remaining gap closed per second of frame time
// Forward, a little down and to the left of the view centre; deliberately not normalised.
constexpr glm::vec3 kSightDirection{-0.1f, -0.2f, 1.0f};
constexpr float kSightLength = 50.0f;

}  // namespace

void CameraFollower::Awake() {
    (void)RegisterSingleton(Inst, *this);
}

void CameraFollower::Start() {
    allTransparentHits = {};
    if (!target) {
        Log::Warning("CameraFollower '" + gameObject().name +
                     "' has no target; the camera stays where it is");
        return;
    }
    offset = target->position() - transform().position();
}

void CameraFollower::Update() {
    if (isDummyFocus && dummyTargetFocus) {
        const glm::vec3 goal = dummyTargetFocus->position() - offsetDummy;
        const float factor = std::clamp(scene().deltaTime() * kFocusRate, 0.0f, 1.0f);
        const glm::vec3 from = transform().position();
        transform().SetPosition(from + (goal - from) * factor);
        return;
    }
    // Also while a focus node has gone away: the courier is the only sensible view then.
    if (target) transform().SetPosition(target->position() - offset);
}

void CameraFollower::StartTiltCamera(Ref<Transform> targetDummy) {
    if (!targetDummy) Log::Warning("StartTiltCamera without a node to focus on; the camera keeps following");
    dummyTargetFocus = std::move(targetDummy);
    isDummyFocus = true;
    TriggerButtonGroups("On");
}

void CameraFollower::StopTiltCamera() {
    isDummyFocus = false;
    TriggerButtonGroups("Off");
}

// The game screen's offer and shop buttons slide away while the camera looks elsewhere.
void CameraFollower::TriggerButtonGroups(const char* trigger) {
    const UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    for (const Ref<GameObject>& group : {ui->gameplayAdScreen, ui->gameplayShopScreen}) {
        if (Animator* animator = group ? group->GetComponent<Animator>() : nullptr) animator->SetTrigger(trigger);
    }
}

void CameraFollower::FixedUpdate() {
    const PhysicsSystem* physics = scene().Service<PhysicsSystem>();
    if (!physics) return;
    const glm::vec3 direction = transform().rotation() * kSightDirection;
    const auto hit = physics->Raycast(transform().position(), direction, kSightLength, lm);
    GameObject* building = nullptr;
    if (hit && hit->collider && hit->collider->gameObject().CompareTag(TagHandler::CityBuildingTag)) {
        building = &hit->collider->gameObject();
    }
    if (building) {
        MakeSeeThrough(*building);
    } else {
        RestoreBuildings();
    }
}

void CameraFollower::MakeSeeThrough(GameObject& building) {
    const bool known =
        std::any_of(allTransparentHits.begin(), allTransparentHits.end(),
                    [&building](const Ref<GameObject>& hit) { return hit.get() == &building; });
    if (known) return;
    Log::Info("Close to enemy");
    if (Transparent* look = building.GetComponent<Transparent>()) {
        look->MakeTransparnt(true);
    } else {
        Log::Warning("Building '" + building.name + "' has no Transparent component");
    }
    allTransparentHits.emplace_back(building);
}

void CameraFollower::RestoreBuildings() {
    for (const Ref<GameObject>& hit : allTransparentHits) {
        if (!hit) continue;
        if (Transparent* look = hit->GetComponent<Transparent>()) look->MakeTransparnt(false);
    }
    allTransparentHits = {};
}
