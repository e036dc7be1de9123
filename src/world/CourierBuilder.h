#pragma once
// Builds the courier: its root with PlayerHandler, rigid body, body volume and audio source,
// the seven bodies (on foot and six vehicles) each with its own box stack, the speed-up
// bicycle, and the camera that follows it.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

class GameObject;
class Scene;

struct CourierLayout {
    int stackSlots = 15;           // [Limit: >= 15] visible boxes on a body
    float slotHeight = 0.32f;      // world units between two boxes
    std::vector<int> swayFactors;  // one per slot, the slot's sway amplitude; none: no sway
    glm::vec3 wheelSpeed{0.0f};    // Euler degrees per frame of vehicle 4's wheels while moving
    float maxSpeedUpTime = 0.0f;   // seconds a speed-up ride lasts; the tuning file gives it
    float bodyRadius = 0.0f;       // the courier's trigger volume
    // The camera stands at the courier plus `cameraOffset` and looks at the courier plus
    // `cameraAim`; the city file gives both, and the lens (see CameraLens): the field of view up
    // and down, the least it must see across in a narrow window, and the most up and down it may
    // widen to for that.
    glm::vec3 cameraOffset{0.0f};
    glm::vec3 cameraAim{0.0f};
    // From a focused special customer or pad; empty: the same as cameraOffset, so a focus frames
    // the customer as the courier is framed.
    std::optional<glm::vec3> focusOffset;
    float cameraFieldOfView = 0.0f;
    float cameraMinAcross = 0.0f;
    float cameraMaxFieldOfView = 0.0f;
};

// `spawn` is where the courier starts (the city's start point). Call inside the scene's load.
GameObject& BuildCourier(Scene& scene, const glm::vec3& spawn, const CourierLayout& layout = {});
