#pragma once
// Walks its object over the navigation mesh. Enabling places the agent where the object
// stands, so disabling, moving the object and enabling again starts from the new spot.
// Speed, acceleration and stopping distance come from the object's template.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavAgentParams.h"

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             // m/s
    float acceleration = 8.0f;      // m/s^2
    float stoppingDistance = 0.1f;  // m
    float radius = 0.5f;            // m
    float height = 2.0f;            // m
    bool updateRotation = true;     // turn the object to face where it walks

    // False, with a warning, when no point of the mesh is within reach of `target`.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    // Holding still keeps the destination for later.
    void SetStopped(bool stopped);
    [[nodiscard]] bool isStopped() const;
    [[nodiscard]] bool hasArrived() const;
    [[nodiscard]] bool isOnNavMesh() const noexcept { return !agent_.isNull(); }
    [[nodiscard]] glm::vec3 velocity() const;
    // Distance still to walk in a straight line to the destination; 0 without one.
    [[nodiscard]] float remainingDistance() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] NavigationSystem* System() const;
    [[nodiscard]] NavAgentParams Params() const noexcept;
    NavAgentId agent_;
    bool stopped_ = false;
};
