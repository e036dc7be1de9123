#pragma once
// Builds the courier: its root with PlayerHandler, rigid body and collider, the seven bodies
// with their stacks, the speed-up bicycle, and the camera that follows it.
#include <glm/glm.hpp>

class GameObject;
class Scene;

// `spawn` is where the courier starts (the city's start point). Call inside the scene's load.
GameObject& BuildCourier(Scene& scene, const glm::vec3& spawn);
