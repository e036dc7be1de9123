#pragma once
// The plain data of crowd agents: the value handle that names one and its movement settings.
#include <cstdint>

// A value handle to a NavCrowd agent. A handle outlives its agent harmlessly: once the agent
// is removed it reads as stale, also after its slot is reused.
struct NavAgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names an agent

    [[nodiscard]] bool isNull() const noexcept { return generation == 0; }
    friend bool operator==(NavAgentId, NavAgentId) = default;
};

// How an agent moves. Metres and seconds.
struct NavAgentParams {
    float radius = 0.5f;            // [Limit: > 0, <= the crowd's maxAgentRadius]
    float height = 2.0f;            // [Limit: > 0]
    float speed = 3.5f;             // top speed, m/s [Limit: >= 0]
    float acceleration = 8.0f;      // m/s^2 [Limit: >= 0]
    float stoppingDistance = 0.1f;  // the agent arrives this close to its destination [Limit: >= 0]
};
