#pragma once
// Agents that walk a NavMesh toward destinations, steer around each other and stop on arrival.
// One Update per frame moves every agent; callers read positions back to move their objects.
// The NavMesh must outlive the crowd.
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/navigation/NavAgentParams.h"

class NavMesh;

struct NavCrowdSettings {
    int maxAgents = 128;          // [Limit: 1..4096]
    float maxAgentRadius = 1.0f;  // metres [Limit: > 0]
    glm::vec3 searchExtents{4.0f, 4.0f,
                            4.0f};  // how far off the mesh a position may lie, half sizes in metres
};

class NavCrowd {
public:
    // Null with a warning when the settings are out of their limits.
    [[nodiscard]] static std::unique_ptr<NavCrowd> Create(const NavMesh& mesh,
                                                          const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Places an agent at the mesh point nearest to `position`, standing still. A null handle
    // with a warning when the crowd is full, the params are out of limits or no mesh is near.
    [[nodiscard]] NavAgentId AddAgent(glm::vec3 position, const NavAgentParams& params);
    void RemoveAgent(NavAgentId id);
    // Walks toward the mesh point nearest to `target`. False with a warning, keeping the old
    // destination, when no mesh lies within the search extents of `target`.
    [[nodiscard]] bool SetDestination(NavAgentId id, glm::vec3 target);
    // Drops the destination; the agent stops where it is.
    void ResetPath(NavAgentId id);
    // Moves the agent, standing and without a destination, to the mesh point nearest to
    // `position`. False with a warning (the agent stays) when no mesh is near.
    [[nodiscard]] bool Teleport(NavAgentId id, glm::vec3 position);
    // A stopped agent slows to a halt on its path and keeps its destination until resumed.
    void SetStopped(NavAgentId id, bool stopped);
    void SetSpeed(NavAgentId id, float speed);
    void SetParams(NavAgentId id, const NavAgentParams& params);
    // Advances every agent by `dt` seconds [Limit: >= 0; 0 does nothing].
    void Update(float dt);

    // Queries on a stale handle log a warning and return zero, false or none.
    [[nodiscard]] bool contains(NavAgentId id) const noexcept;
    [[nodiscard]] glm::vec3 position(NavAgentId id) const;
    [[nodiscard]] glm::vec3 velocity(NavAgentId id) const;
    [[nodiscard]] std::optional<glm::vec3> destination(NavAgentId id) const;  // snapped; none once arrived
    [[nodiscard]] NavAgentParams params(NavAgentId id) const;
    // Not walking: stopped, arrived, or without a destination.
    [[nodiscard]] bool isStopped(NavAgentId id) const;
    // Within the stopping distance of the destination (or as close as the mesh allows), or
    // without a destination.
    [[nodiscard]] bool hasArrived(NavAgentId id) const;
    [[nodiscard]] int agentCount() const noexcept;
    [[nodiscard]] int maxAgents() const noexcept;

private:
    struct Impl;
    explicit NavCrowd(std::unique_ptr<Impl> impl) noexcept;
    std::unique_ptr<Impl> impl_;
};
