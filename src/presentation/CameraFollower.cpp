#include "presentation/CameraFollower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/TagHandler.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiRoot.h"
#include "presentation/Transparent.h"

namespace {

constexpr float kFocusRate = 10.0f;  // share of the remaining gap closed per second of frame time
// Forward, a little down and to the left of the view centre; deliberately not normalised.
constexpr glm::vec3 kSightDirection{-0.1f, -0.2f, 1.0f};
constexpr float kSightLength = 50.0f;
// Points of the courier's body, in metres above its feet and across the view, that must stay in
// sight: feet, waist and head on its middle line, and its two sides at the waist.
constexpr std::array<glm::vec2, 5> kBodyPoints{
    {{0.0f, 0.3f}, {0.0f, 1.0f}, {0.0f, 1.7f}, {-0.4f, 1.0f}, {0.4f, 1.0f}}};
// Points of the picture's lower part, from its centre (0, 0) to its edges (±1), whose line of
// sight down to the ground must not be blocked by a building: the foreground in front of the
// courier's street, which the steep camera sees from above.
constexpr std::array<glm::vec2, 6> kForegroundPoints{
    {{-0.6f, -0.5f}, {0.0f, -0.5f}, {0.6f, -0.5f}, {-0.6f, -0.85f}, {0.0f, -0.85f}, {0.6f, -0.85f}}};
constexpr float kGroundLevel = 0.0f;

}  // namespace

void CameraFollower::Awake() {
    RegisterSingletonOrStandDown(Inst, *this);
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
        if (Animator* animator = group ? group->GetComponent<Animator>() : nullptr)
            animator->SetTrigger(trigger);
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
    if (building) MakeSeeThrough(*building);
    // The ray along the view misses what stands between the camera and the courier whenever
    // the courier is off its line; the courier must never be hidden, so those fade as well.
    const bool targetCovered = ClearSightOfTarget();
    const bool foregroundCovered = ClearSightOfForeground();
    if (!building && !targetCovered && !foregroundCovered) RestoreBuildings();
}

bool CameraFollower::ClearSightOfForeground() {
    const Camera* camera = gameObject().GetComponent<Camera>();
    const UiRoot* root = scene().Service<UiRoot>();
    if (!camera || !root || !(root->screenSize.y > 0.0f)) return false;
    const float aspect = root->screenSize.x / root->screenSize.y;
    const float up = std::tan(glm::radians(camera->VerticalFieldOfView(aspect)) * 0.5f);
    const glm::vec3 eye = transform().position();
    bool found = false;
    for (const glm::vec2& point : kForegroundPoints) {
        const glm::vec3 sight =
            glm::normalize(transform().rotation() * glm::vec3(point.x * up * aspect, point.y * up, 1.0f));
        if (sight.y >= -1e-3f || eye.y <= kGroundLevel) continue;  // never meets the ground
        const float reach = std::min((eye.y - kGroundLevel) / -sight.y, kSightLength);
        if (GameObject* building = BuildingBetween(eye, eye + sight * reach)) {
            MakeSeeThrough(*building);
            found = true;
        }
    }
    return found;
}

bool CameraFollower::ClearSightOfTarget() {
    if (!target) return false;
    const glm::vec3 eye = transform().position();
    const glm::vec3 across = transform().right();
    bool found = false;
    for (const glm::vec2& point : kBodyPoints) {
        const glm::vec3 body = target->position() + across * point.x + glm::vec3(0.0f, point.y, 0.0f);
        for (GameObject* building : {BuildingBetween(eye, body), BuildingBetween(body, eye)}) {
            if (!building) continue;
            MakeSeeThrough(*building);
            found = true;
        }
    }
    return found;
}

GameObject* CameraFollower::BuildingBetween(const glm::vec3& from, const glm::vec3& to) const {
    const PhysicsSystem* physics = scene().Service<PhysicsSystem>();
    const glm::vec3 line = to - from;
    const float length = glm::length(line);
    if (!physics || length <= 1e-4f) return nullptr;
    const auto hit = physics->Raycast(from, line / length, length, lm);
    if (!hit || !hit->collider) return nullptr;
    GameObject& object = hit->collider->gameObject();
    return object.CompareTag(TagHandler::CityBuildingTag) ? &object : nullptr;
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
