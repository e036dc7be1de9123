#pragma once
// Builds the courier: its root with PlayerHandler, rigid body, body volume and audio source,
// the seven bodies (on foot and six vehicles) each with its own box stack, the speed-up
// bicycle, and the camera that follows it.
#include <glm/glm.hpp>
#include <optional>

class GameObject;
class Scene;

struct CourierLayout {
    int stackSlots = 15;           // [Limit: >= 15] visible boxes on a body
    float slotHeight = 0.32f;      // world units between two boxes
    float maxSpeedUpTime = 30.0f;  // seconds a speed-up ride lasts
    float bodyRadius = 0.6f;       // the courier's trigger volume
    glm::vec3 cameraOffset{-9.0f, 13.0f, 0.0f};  // from the courier, looking along +x
    // From a focused special customer or pad; empty: the same as cameraOffset, so a focus frames
    // the customer as the courier is framed.
    std::optional<glm::vec3> focusOffset;
};

// `spawn` is where the courier starts (the city's start point). Call inside the scene's load.
GameObject& BuildCourier(Scene& scene, const glm::vec3& spawn, const CourierLayout& layout = {});
