#pragma once
// Steers the courier as a player would, with the joystick, along a path over the navigation
// mesh. Scripts' `goto` and the autoplay courier both walk through it.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

class NavMesh;

class CourierPilot {
public:
    static constexpr float kArriveRadius = 0.4f;  // world units; above the fastest step

    // The stick (H, V) that walks from `position` towards `goal` this step; nothing once within
    // `arriveRadius` of it. Without a mesh the courier heads straight for the goal.
    [[nodiscard]] std::optional<glm::vec2> Steer(const NavMesh* mesh, glm::vec3 position, glm::vec3 goal,
                                                 float arriveRadius = kArriveRadius);  // reuses its buffer

    // The stick that moves the courier along world direction `d` (its y ignored).
    [[nodiscard]] static glm::vec2 StickFor(glm::vec3 d) noexcept;

private:
    std::vector<glm::vec3> corners_;
};
