#pragma once
// The game camera: keeps its start-up distance and angle to the courier, glides to a focus node
// on request, and turns the buildings in its line of sight see-through.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CameraFollower : public Component {
public:
    static inline Ref<CameraFollower> Inst;

    Ref<Transform> target;                            // the courier
    glm::vec3 offset{0.0f};                           // target minus camera, recorded when first started
    std::uint32_t lm = 0xFFFFFFFFu;                   // layers of the see-through ray
    std::vector<Ref<GameObject>> allTransparentHits;  // buildings drawn see-through now
    Ref<Transform> dummyTargetFocus;
    bool isDummyFocus = false;
    glm::vec3 offsetDummy{0.0f};  // focus position = focus node minus this

    // Glides to `targetDummy` and stays until StopTiltCamera; a second call only changes the node.
    void StartTiltCamera(Ref<Transform> targetDummy);
    // The next frame the camera is back on the courier, without a glide.
    void StopTiltCamera();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;  // the see-through ray, once per physics step

private:
    // The building a ray from `from` to `to` meets first, if any; others in the way stop it.
    [[nodiscard]] GameObject* BuildingBetween(const glm::vec3& from, const glm::vec3& to) const;
    // Sight lines between the camera and points of the courier's body, both ways, so that the
    // buildings nearest either end are found. True when one was found and made see-through.
    bool ClearSightOfTarget();
    // Fades the buildings that stand in front of the street in the lower part of the picture,
    // where they would cover the pavements and customers nearest the camera; true when any does.
    bool ClearSightOfForeground();
    void MakeSeeThrough(GameObject& building);
    void RestoreBuildings();
    static void TriggerButtonGroups(const char* trigger);
};
