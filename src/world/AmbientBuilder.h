#pragma once
// Builds a district's ambient actors: cars that loop their waypoints and pedestrians that walk
// theirs back and forth. Waypoints are nodes of their own, beside the actor.
#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "world/CityLayout.h"

class Scene;
class Transform;

// `wheelSpeed`: Euler degrees per frame of every car's wheels.
void BuildCars(Scene& scene, Transform& parent, const std::vector<CityPath>& cars,
               const glm::vec3& wheelSpeed);
void BuildPedestrians(Scene& scene, Transform& parent, const std::vector<CityPath>& pedestrians,
                      const std::shared_ptr<const AnimatorController>& walk);
