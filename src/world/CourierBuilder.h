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
    float bodyRadius = 0.6f;       // the courier's trigger volume
    // The camera stands at the courier plus `cameraOffset` and looks at the courier plus
    // `cameraAim`: a little ahead along +x, so the courier stands low in the picture and the
    // restaurants and customers it walks towards are in view.
    glm::vec3 cameraOffset{-10.0f, 14.0f, 0.0f};
    glm::vec3 cameraAim{1.8f, 0.0f, 0.0f};
    // From a focused special customer or pad; empty: the same as cameraOffset, so a focus frames
    // the customer as the courier is framed.
    std::optional<glm::vec3> focusOffset;
    // The lens (see CameraLens): a landscape window sees 52 degrees up and down, which takes in
    // the customers on both sides of the courier's street and a restaurant's sign ahead; a
    // portrait one widens its field until it sees 50 degrees across, both rows of customers beside
    // a cross street with their bubbles (at 44 the bubbles of the far row are cut off); past 80
    // degrees up and down the picture would bulge.
    float cameraFieldOfView = 52.0f;
    float cameraMinAcross = 50.0f;
    float cameraMaxFieldOfView = 80.0f;
};

// `spawn` is where the courier starts (the city's start point). Call inside the scene's load.
GameObject& BuildCourier(Scene& scene, const glm::vec3& spawn, const CourierLayout& layout = {});
